#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "sdk/AnalyticsClient.hpp"
#include "sdk/Sdk.hpp"

// Takes the place of the analytics client for the present launch. Nothing reaches it before `BaseTracking::Init` and
// one more frame.
class AnalyticsSpy final : public AnalyticsClient {
public:
    AnalyticsSpy() { Sdk::Installed().analytics = this; }

    // What was sent since the last call. An event reads `name a="text" b=3 c=3.0`, a user property `@name=value`.
    std::vector<std::string> Take() { return std::exchange(sent, {}); }
    // How many of those start with `text`.
    int Count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(sent, [&](const auto& line) { return line.starts_with(text); }));
    }

    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override { onChecked(status); }
    void SetCollectionEnabled(bool) override {}
    void LogEvent(std::string line, AnalyticsParameters parameters) override {
        for (const auto& [name, value] : parameters) {
            if (const auto* text = std::get_if<std::string>(&value)) line += fmt::format(" {}=\"{}\"", name, *text);
            if (const auto* whole = std::get_if<std::int64_t>(&value)) line += fmt::format(" {}={}", name, *whole);
            if (const auto* real = std::get_if<double>(&value)) line += fmt::format(" {}={:.1f}", name, *real);
        }
        sent.push_back(line);
    }
    void SetUserProperty(std::string name, std::string value) override { sent.push_back('@' + name + '=' + value); }
    void SetUserId(std::string userId) override { SetUserProperty("user_id", std::move(userId)); }

    DependencyStatus status = DependencyStatus::Available;

private:
    std::vector<std::string> sent;
};
