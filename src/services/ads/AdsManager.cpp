/*
 * Passes the game's advert requests to the provider after its own checks on segment, tester and
 * recent rewarded videos. A request's callbacks are bundled in a shared `Responses`, and the
 * provider receives wrappers that queue the chosen callback with zero delay and then empty the
 * bundle. `pending` holds weak references to the bundles, through which ClearAction can empty
 * them. Watched adverts are counted on the current audience, which also supplies the totals.
 */
#include "services/ads/AdsManager.hpp"

#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"
#include "foundation/timing/Delays.hpp"
#include "services/ads/AdAudience.hpp"
#include "services/analytics/BaseTracking.hpp"

using namespace TovarinEventName;

namespace {

constexpr double InterstitialBlockSeconds = 10;

AdvertisementManager& Provider() {
    return *Ref<AdvertisementManager>(AdvertisementManager::Instance());
}

bool IsStageEnd(std::string_view location) {
    // The texts are compared exactly, so a stage end under another spelling gets no interstitial
    // in the variant segment.
    return location == "LoseStage" || location == "WinStage";
}

// Reports the steps of one request.
struct Funnel {
    std::string location;
    std::string buttonName;

    void operator()(std::string_view event) const { Tracking().EventAdsCheck(event, location, buttonName); }
};

} // namespace

void AdsManager::OnCreated() {
    className = "AdsManager";
}

void AdsManager::OnFirstFrame() {
    Provider().SetTestMode(testMode);
}

void AdsManager::Init() {
    RequestInterstitial("", "");
}

bool AdsManager::HaveAds() const {
    return Provider().IsReadyVideo();
}

void AdsManager::ShowRewardVideo(std::string location, std::string buttonName, AdCallback finishVideo,
                                 AdCallback failedVideo, AdCallback) {
    // Copies both texts before they are moved into the provider below; the callbacks go on
    // reporting with these copies.
    const Funnel report{location, buttonName};
    // The click is reported before availability is checked, so it also counts clicks that no video
    // could answer.
    report(AD_RV_CLICK);
    if (!HaveAds()) return;
    LogInfo("C");
    report(AD_RV_ELIGIBLE);
    Provider().locationReward = std::move(location);
    Provider().buttonNameReward = std::move(buttonName);
    // Even a tester gets here only when a video is ready. The reward then comes within this call,
    // and nothing is counted or shown.
    if (AdAudience::Current().IsTest()) return CallOnce(finishVideo);

    const auto responses = Expect({
        .finishAds =
            [this, report, finishVideo]() mutable {
                CallOnce(finishVideo);
                // Starts the ten seconds in which CanWatchInterstitialAds refuses, or starts them
                // afresh.
                sinceRewarded.emplace();
                // The count must rise before the total is read: with nine watched so far, this
                // makes ten and the milestone goes out now.
                AdAudience::Current().CountRewarded();
                TrackingTotalAds();
                report(AD_RV_SUCCESS);
            },
        .failedAds = [report] { report(AD_RV_FAIL); },
        .skipAds =
            [report, failedVideo]() mutable {
                report(AD_RV_SKIP);
                CallOnce(failedVideo);
            },
    });
    Provider().ShowVideo(HandOver(responses, &Responses::finishAds), HandOver(responses, &Responses::failedAds),
                         HandOver(responses, &Responses::skipAds));
}

bool AdsManager::CanWatchInterstitialAds() const {
    // Without a rewarded video so far nothing is blocked; after one, 9.9 seconds still refuse and
    // 10 allow.
    return !sinceRewarded || sinceRewarded->Seconds() >= InterstitialBlockSeconds;
}

void AdsManager::RequestInterstitial(std::string_view location, std::string_view buttonName) {
    Provider().RequestInterstitial(location, buttonName);
}

void AdsManager::ShowInterstitialAds(std::string location, std::string buttonName, AdCallback onFinish) {
    const AdAudience& player = AdAudience::Current();
    const bool wrongPlace = player.IsVariantSegment() && !IsStageEnd(location);
    // These refusals come before the first report, so the eligible event means that the segment,
    // timing and tester checks were passed. The provider may still decline.
    if (wrongPlace || !CanWatchInterstitialAds() || player.IsTest()) return CallOnce(onFinish);

    const Funnel report{location, buttonName};
    report(AD_INTERSTITIAL_ELIGIBLE);
    Provider().locationInterstitial = std::move(location);
    Provider().buttonNameInterstitial = std::move(buttonName);

    const auto responses = Expect({
        .finishAds =
            [this, report, onFinish]() mutable {
                report(AD_INTERSTITIAL_SUCCESS);
                AdAudience::Current().CountInterstitial();
                TrackingTotalAds();
                // The banner is reloaded before `onFinish`, so a callback that takes it down has
                // the last word.
                if (AdAudience::Current().IsVariantSegment()) LoadBannerAds();
                CallOnce(onFinish);
            },
        .failedAds =
            [report, onFinish]() mutable {
                report(AD_INTERSTITIAL_FAIL);
                CallOnce(onFinish);
            },
    });
    const bool shown = Provider().ShowInterstitial(HandOver(responses, &Responses::finishAds),
                                                   HandOver(responses, &Responses::failedAds));
    Tracking().EventAdsImpression(EnumName(AdsType::Intersititial), "Battle");
    // A provider that declined gives no answer, so the copies of `onFinish` inside the lambdas
    // stay unused and this one runs instead.
    if (!shown) CallOnce(onFinish);
}

void AdsManager::ShowAppOpenAds(AdCallback onCompleteOrFail) {
    Provider().ShowAppOpenAds(std::move(onCompleteOrFail));
}

void AdsManager::LoadBannerAds() {
    Provider().LoadBanner();
}

void AdsManager::DestroyBannerAds() {
    Provider().HideBanner();
}

void AdsManager::TrackingTotalAds() {
    const AdAudience::Watched watched = AdAudience::Current().AdsWatched();
    // The sum is widened to 64 bits first, so adding two large counts cannot overflow.
    const std::int64_t total = std::int64_t{watched.rewarded} + watched.interstitials;
    // Equality, not at least, keeps a milestone from repeating: totals of 9, 10 and 11 report it
    // once.
    if (total == 10) Tracking().AdsComplete10();
    if (total == 20) Tracking().AdsComplete20();
}

void AdsManager::ClearAction() {
    // Emptying the shared bundles, not just the list, disarms wrappers that the provider or a
    // queued delay still holds: they find an empty callback, which CallOnce ignores.
    for (const std::weak_ptr<Responses>& request : std::exchange(pending, {})) {
        if (const auto responses = request.lock()) *responses = {};
    }
}

void AdsManager::OnOpenAppAdsRequest(std::string_view) {
    Tracking().EventAdsCheck(AD_OAA_ELIGIBLE);
    Tracking().EventAdsCheck(AD_OAA_REQUEST);
}

void AdsManager::OnOpenAppAdsFill(std::string_view) {
    Tracking().EventAdsCheck(AD_OAA_FILL);
}

void AdsManager::OnOpenAppAdsClosed(std::string_view) {
    Tracking().EventAdsCheck(AD_OAA_CLOSED);
}

std::shared_ptr<AdsManager::Responses> AdsManager::Expect(Responses responses) {
    // Bundles nobody holds any more are swept out at each new request, so the list does not grow
    // with every advert shown.
    std::erase_if(pending, [](const std::weak_ptr<Responses>& request) { return request.expired(); });
    auto shared = std::make_shared<Responses>(std::move(responses));
    pending.push_back(shared);
    return shared;
}

// The delay is zero because any longer one would never end behind a popup that has stopped game time.
AdCallback AdsManager::HandOver(std::shared_ptr<Responses> responses, AdCallback Responses::*outcome) {
    return [self = Ref<AdsManager>(this), responses, outcome] {
        Extensions::StartDelayMethod(*self, 0, [responses, outcome] {
            // The bundle is read when the delay ends, not when the provider answers, so a
            // ClearAction in between still cancels. Taking all of it before the call means that a
            // second outcome of the same request finds nothing to run.
            Responses taken = std::exchange(*responses, {});
            CallOnce(taken.*outcome);
        });
    };
}
