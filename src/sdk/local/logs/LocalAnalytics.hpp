/*
 * Records analytics in a borrowed log; the log and the worker must outlive the client.
 */
#pragma once

#include "sdk/AnalyticsClient.hpp"
#include "sdk/local/logs/EventLog.hpp"

class LocalAnalytics final : public AnalyticsClient {
public:
    LocalAnalytics(EventLog& log, Worker& worker) : log(log), worker(worker) {}

    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string name, AnalyticsParameters parameters) override;
    void SetUserProperty(std::string name, std::string value) override;
    // Goes through SetUserProperty, so it too is dropped while collection is off.
    void SetUserId(std::string userId) override { SetUserProperty("user_id", std::move(userId)); }

private:
    EventLog& log;
    Worker& worker;
    // Until collection is enabled, events are discarded, not kept for later.
    bool collecting = false;
};
