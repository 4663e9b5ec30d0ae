/*
 * Hands out the service clients from one process-wide table of pointers. Each getter passes its
 * slot to OrLocal, which installs the local services if the slot is empty, so a getter can return
 * a reference. Installed exposes the same table for filling in.
 */
#include "sdk/Sdk.hpp"

#include "engine/core/ProcessWide.hpp"
#include "sdk/local/LocalServices.hpp"

namespace Sdk {
namespace {

Clients& clients = ProcessWide<Clients>();

// Takes the slot by reference, because Install writes to the table: a copy of the pointer would
// still be null at the return.
template <class Client>
Client& OrLocal(Client* const& client) {
    if (!client) LocalServices::Install();
    return *client; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn): installing has filled it in
}

} // namespace

Clients& Installed() {
    return clients;
}

AnalyticsClient& Analytics() {
    return OrLocal(clients.analytics);
}

AttributionClient& Attribution() {
    return OrLocal(clients.attribution);
}

ConsentClient& Consent() {
    return OrLocal(clients.consent);
}

MediationClient& Mediation() {
    return OrLocal(clients.mediation);
}

MobileAdsClient& MobileAds() {
    return OrLocal(clients.mobileAds);
}

RemoteConfigClient& RemoteConfig() {
    return OrLocal(clients.remoteConfig);
}

SocialClient& Social() {
    return OrLocal(clients.social);
}
} // namespace Sdk
