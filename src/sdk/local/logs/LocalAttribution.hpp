/*
 * Writes attribution events and advert revenue to a borrowed log, which must outlive it. It has no
 * collection switch: the permission given to the log's Flush decides.
 */
#pragma once

#include "sdk/AttributionClient.hpp"
#include "sdk/local/logs/EventLog.hpp"

class LocalAttribution final : public AttributionClient {
public:
    explicit LocalAttribution(EventLog& log) : log(log) {}

    void TrackEvent(std::string token) override { log.Append({{"event", std::move(token)}}); }
    void TrackAdRevenue(AdRevenue record) override {
        // A record without revenue keeps the member with an empty Json, so the lines share one
        // shape.
        log.Append({{"source", record.source},
                    {"revenue", record.revenue ? Json(*record.revenue) : Json()},
                    {"currency", record.currency},
                    {"network", record.network},
                    {"unit", record.unit},
                    {"placement", record.placement}});
    }

private:
    EventLog& log;
};
