#pragma once

class AnalyticsClient;
class AttributionClient;
class ConsentClient;
class MediationClient;
class MobileAdsClient;
class RemoteConfigClient;
class SocialClient;

// The outside services that the game talks to. A client that nobody has set is the local one.
namespace Sdk {
// Whoever sets a client keeps it alive for as long as the engine runs.
struct Clients {
    AnalyticsClient* analytics = nullptr;
    AttributionClient* attribution = nullptr;
    ConsentClient* consent = nullptr;
    MediationClient* mediation = nullptr;
    MobileAdsClient* mobileAds = nullptr;
    RemoteConfigClient* remoteConfig = nullptr;
    SocialClient* social = nullptr;
};
Clients& Installed();

// Main thread only.
AnalyticsClient& Analytics();
AttributionClient& Attribution();
ConsentClient& Consent();
MediationClient& Mediation();
MobileAdsClient& MobileAds();
RemoteConfigClient& RemoteConfig();
SocialClient& Social();
} // namespace Sdk
