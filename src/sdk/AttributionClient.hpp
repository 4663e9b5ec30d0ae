/*
 * Declares where events and advert revenue are reported, together with the plain records that
 * describe a payment and the campaign behind an install. The two source names are shared
 * constants, so that callers spell them alike.
 */
#pragma once

#include <optional>
#include <string>

struct AdRevenue {
    std::string source;
    // Absent when no amount is given, which stays distinct from an amount of zero.
    std::optional<double> revenue;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

// The campaign that an install is credited to.
struct AttributionRecord {
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adGroup;
    std::string creative;
};

// Any thread may call it.
class AttributionClient {
public:
    static constexpr const char* MediationSource = "mediation";
    static constexpr const char* MobileAdsSource = "mobile_ads";

    virtual ~AttributionClient() = default;

    virtual void TrackEvent(std::string token) = 0;
    virtual void TrackAdRevenue(AdRevenue revenue) = 0;
};
