/*
 * Runs the local services from a hidden host object that outlives scene changes. Install creates
 * the host, whose component builds the services, and then offers each one to the shared client
 * table. From then on the host flushes the logs by the clock and at a pause. The overlays are
 * children of the same object, so the questions about what is on screen are answered by searching
 * it.
 */
#include "sdk/local/LocalServices.hpp"

#include <array>

#include "engine/core/Time.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "sdk/Sdk.hpp"
#include "sdk/local/ConsentForm.hpp"
#include "sdk/local/LocalConsent.hpp"
#include "sdk/local/LocalRemoteConfig.hpp"
#include "sdk/local/LocalSocial.hpp"
#include "sdk/local/LocalSupport.hpp"
#include "sdk/local/ads/FullScreenAd.hpp"
#include "sdk/local/ads/HouseAd.hpp"
#include "sdk/local/ads/LocalMediation.hpp"
#include "sdk/local/ads/LocalMobileAds.hpp"
#include "sdk/local/logs/LocalAnalytics.hpp"
#include "sdk/local/logs/LocalAttribution.hpp"

namespace LocalServices {
namespace {

constexpr double FlushSeconds = 1;

struct Services {
    explicit Services(SceneObject& stage)
        : consent(stage, worker), mediation(stage, worker, consent), mobileAds(stage, worker) {}

    // The worker's last handlers may still have revenue to log.
    ~Services() {
        // The wait comes first, so that the flush includes what the last handlers add. The members
        // are still alive here, among them the consent that Flush asks.
        worker.WaitUntilIdle();
        Flush();
    }

    // Consent is asked anew at each flush, so a choice made since the last one counts.
    void Flush() {
        analyticsLog.Flush(consent.MayRecord());
        attributionLog.Flush(consent.MayRecord());
    }

    // Declared first, so it is built before the services that refer to it and destroyed after
    // them. The logs stand ahead of their clients, and the consent ahead of the mediation, for the
    // same reason.
    Worker worker; // the "own thread" of the clients
    EventLog analyticsLog{DataFile(DataFiles::Analytics)};
    EventLog attributionLog{DataFile(DataFiles::Attribution)};
    LocalAnalytics analytics{analyticsLog, worker};
    LocalAttribution attribution{attributionLog};
    LocalConsent consent;
    LocalMediation mediation;
    LocalMobileAds mobileAds;
    LocalRemoteConfig remoteConfig;
    LocalSocial social;
};

// Owns the services for as long as the engine runs. Whatever they show is a child of its object.
class Host final : public Component {
public:
    // The services need the owner as their stage, so they are built here and not in a constructor.
    // Install uses them right after adding the host.
    void OnCreated() override { services.emplace(Owner()); }
    void OnFrame() override {
        if (Time::RealNow() < nextFlush) return;
        // Counts from this frame: a flush at 12.3 puts the next one at 13.3 or later. Starting
        // from 0 makes the first frame flush.
        nextFlush = Time::RealNow() + FlushSeconds;
        services->Flush();
    }
    void OnPauseChanged(bool) override { services->Flush(); }

    std::optional<Services> services;

private:
    double nextFlush = 0;
};

Ref<Host>& host = ProcessWide<Ref<Host>>();

// The type is deduced from the slot alone, so that a local class converts to its interface. A
// client that is already set stays.
template <class Client>
void Offer(Client*& installed, std::type_identity_t<Client>& local) {
    if (!installed) installed = &local;
}

// Null before Install as well, so asking what is on screen does not start the services.
template <class T>
T* OnScreen() {
    return host ? host->Owner().GetInChildren<T>() : nullptr;
}

std::string_view EdgeOf(AdSize size) {
    if (!host) return "none";
    for (const EdgeAd* ad : host->Owner().GetAllInChildren<EdgeAd>()) {
        if (ad->Size() == size) return ad->Position() == AdPosition::Top ? "top" : "bottom";
    }
    return "none";
}

} // namespace

void Install() {
    // A repeated call keeps the running host and fills only the slots that are still empty.
    if (!host) {
        SceneObject& stage = SceneObject::Create("LocalServices");
        stage.KeepAcrossScenes();
        host = stage.Add<Host>();
    }
    Services& local = *host->services;
    Sdk::Clients& installed = Sdk::Installed();
    Offer(installed.analytics, local.analytics);
    Offer(installed.attribution, local.attribution);
    Offer(installed.consent, local.consent);
    Offer(installed.mediation, local.mediation);
    Offer(installed.mobileAds, local.mobileAds);
    Offer(installed.remoteConfig, local.remoteConfig);
    Offer(installed.social, local.social);
}

std::string_view Overlay() {
    // Indexed by the advert's format, so the order must match that enumeration. An advert is
    // reported ahead of a consent form if both are present.
    constexpr std::array Names{"rewarded", "interstitial", "appOpen"};
    if (const auto* ad = OnScreen<FullScreenAd>()) return Names[static_cast<std::size_t>(ad->Format())];
    return OnScreen<ConsentForm>() ? "consent" : "none";
}

std::string_view Banner() {
    return EdgeOf(AdSize::Banner);
}

std::string_view Rectangle() {
    return EdgeOf(AdSize::MediumRectangle);
}

SceneObject* FindButton(std::string_view name) {
    const auto* ad = OnScreen<FullScreenAd>();
    const auto* form = OnScreen<ConsentForm>();
    if (ad && name == "Ad.close") return &ad->CloseButton().Owner();
    if (form && name == "Consent.accept") return &form->accept->Owner();
    if (form && name == "Consent.decline") return &form->decline->Owner();
    return nullptr;
}

void FlushLogs() {
    // Without a host there are no logs, and this does not start any.
    if (!host) return;
    host->services->Flush();
    host->services->analyticsLog.WaitUntilWritten();
    host->services->attributionLog.WaitUntilWritten();
}
} // namespace LocalServices
