/*
 * Plays the part of an advert mediator with house adverts. A load goes through Load, which posts
 * to the main thread, asks the supply and then raises either the loaded or the failed signal.
 * Full-screen formats only set a flag on loading and appear when shown; a banner appears as soon
 * as it loads, unless hidden. Impressions are reported on the worker, unlike the other signals.
 */
#include "sdk/local/ads/LocalMediation.hpp"

#include "engine/core/MainThread.hpp"
#include "sdk/local/LocalConsent.hpp"
#include "sdk/local/LocalSupport.hpp"
#include "sdk/local/ads/AdSupply.hpp"
#include "sdk/local/ads/FullScreenAd.hpp"
#include "sdk/local/ads/HouseAd.hpp"

using LocalServices::IsFailing;

namespace {

// The signal is captured by reference. Both callers pass a member of the mediation object, which
// must therefore outlive the post.
void FailToShow(const Signal<const SdkError&>& showFailed) {
    MainThread::Post([&showFailed] { showFailed(CannotShow); });
}

} // namespace

LocalMediation::LocalMediation(SceneObject& stage, Worker& worker, LocalConsent& consent)
    : stage(stage), worker(worker), consent(consent) {}

void LocalMediation::Initialize(const std::string&, std::initializer_list<AdUnit>) {
    // A failing start raises nothing: `initialized` stays silent and later loads are ignored.
    if (IsFailing(ServiceFault::MediationInit)) return;
    MainThread::Post([this] {
        // Set before the signal, so that a listener can start loading from within it.
        isInitialized = true;
        initialized();
    });
}

void LocalMediation::SetConsent(bool value) {
    consent.SetGameFlag(value);
}

void LocalMediation::SetImpressionHandler(std::function<void(const ImpressionData&)> handler) {
    onImpression = std::move(handler);
}

void LocalMediation::LoadRewardedVideo() {
    const auto onLoaded = [this] {
        // Set before the signal, so that a listener that shows the video at once finds it loaded.
        videoLoaded = true;
        rewardedVideo.available();
    };
    Load(ServiceFault::RewardedLoad, onLoaded, rewardedVideo.loadFailed);
}

void LocalMediation::ShowRewardedVideo() {
    const FullScreenAd::Handlers handlers{
        .opened =
            [this] {
                rewardedVideo.opened();
                ReportImpression("rewarded_video");
            },
        .rewarded = [this] { rewardedVideo.rewarded(); },
        .closed = [this] { rewardedVideo.closed(); },
    };
    // The exchange comes first, so an attempt uses up the load even when a fault is on or another
    // advert is on screen. The next show needs a new load.
    const bool shown = std::exchange(videoLoaded, false) && !IsFailing(ServiceFault::RewardedShow) &&
                       FullScreenAd::Show(FullScreenFormat::Rewarded, handlers, *stage);
    if (!shown) FailToShow(rewardedVideo.showFailed);
}

void LocalMediation::LoadInterstitial() {
    const auto onLoaded = [this] {
        interstitialLoaded = true;
        interstitial.ready();
    };
    Load(ServiceFault::InterstitialLoad, onLoaded, interstitial.loadFailed);
}

void LocalMediation::ShowInterstitial() {
    const FullScreenAd::Handlers handlers{
        .opened =
            [this] {
                interstitial.showSucceeded();
                ReportImpression("interstitial");
            },
        .closed = [this] { interstitial.closed(); },
    };
    // The load is spent here in the same way, whatever the later conditions say.
    const bool shown = std::exchange(interstitialLoaded, false) && !IsFailing(ServiceFault::InterstitialShow) &&
                       FullScreenAd::Show(FullScreenFormat::Interstitial, handlers, *stage);
    if (!shown) FailToShow(interstitial.showFailed);
}

void LocalMediation::LoadBanner(AdPosition position, std::string placement) {
    const auto onLoaded = [this, position, placement] {
        // A second load replaces the banner; without this the old one would stay on the stage with
        // nothing left to dismiss it.
        if (bannerObject) LocalServices::Dismiss(*bannerObject);
        bannerObject = EdgeAd::Show(AdSize::Banner, position, *stage);
        // Applies a HideBanner that came before the load finished.
        bannerObject->SetActive(!bannerHidden);
        banner.loaded("house");
        ReportImpression("banner", placement);
    };
    Load(ServiceFault::BannerLoad, onLoaded, banner.loadFailed);
}

void LocalMediation::DisplayBanner() {
    bannerHidden = false;
    if (bannerObject) bannerObject->SetActive(true);
}

void LocalMediation::HideBanner() {
    bannerHidden = true;
    if (bannerObject) bannerObject->SetActive(false);
}

void LocalMediation::Load(ServiceFault fault, std::function<void()> onLoaded, const Signal<const SdkError&>& onFailed) {
    if (!isInitialized) return;
    // The supply is asked when the post runs, so a fault set after the call still counts.
    // `onLoaded` is copied, but `onFailed` is a reference and has to live until then.
    MainThread::Post([fault, onLoaded, &onFailed] {
        if (!HasAdvert(fault)) return onFailed(NoFill);
        onLoaded();
    });
}

void LocalMediation::ReportImpression(std::string adUnit, std::string placement) {
    if (!onImpression) return;
    // The job carries its own copies, so setting another handler does not change reports already
    // queued.
    worker.Post([handler = onImpression, data = ImpressionData{0.0, "house", adUnit, placement}] { handler(data); });
}
