/*
 * Serves the game's adverts from two clients: the mediation client shows rewarded videos,
 * interstitials and the plain banner, while AdmobManager supplies app-open adverts, the
 * collapsible banner and the medium rectangle. LoadAds starts the mediation client, whose
 * `initialized` event connects the handlers and sends the first loads. Show calls store the
 * caller's callbacks, and later client events run them, start cooldowns and load the next advert.
 * `isReadyToShowOpenAppAds` keeps the resume after an advert from being taken for the player's
 * return.
 */
#include "services/ads/AdvertisementService.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Setting.hpp"
#include "foundation/timing/Delays.hpp"
#include "foundation/utilities/Text.hpp"
#include "sdk/AttributionClient.hpp"
#include "sdk/MediationClient.hpp"
#include "sdk/Sdk.hpp"
#include "sdk/SocialClient.hpp"
#include "services/ads/AdAudience.hpp"
#include "services/ads/AdmobManager.hpp"
#include "services/analytics/BaseTracking.hpp"

using namespace TovarinEventName;

namespace {

constexpr float RetrySeconds = 6; // game time

const Setting<std::string> MediationAppKey{"ads.mediationAppKey", "0a1b2c3d4"};

void StartSocial() {
    SocialClient& social = Sdk::Social();
    if (social.IsInitialized()) return social.ActivateApp();
    // Activation waits for a successful start. The second handler stops game time while the social
    // client hides the game, which also holds back the load retries, as they run on game time.
    social.Initialize(
        [&social] {
            if (!social.IsInitialized()) return LogInfo("The social client failed to initialize");
            LogInfo("The social client is initialized");
            social.ActivateApp();
        },
        [](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); });
}

} // namespace

// Only the key is noted here; the remote value is read at the first HasElapsed.
AdvertisementService::Cooldown::Cooldown(std::string_view remoteKey, float fallbackSeconds)
    : remoteKey(remoteKey), fallbackSeconds(fallbackSeconds) {}

void AdvertisementService::Cooldown::Start() {
    // Starting again replaces the old moment, so the wait counts from the latest start.
    since.emplace();
}

bool AdvertisementService::Cooldown::HasElapsed() {
    // A negative `seconds` stands for not read yet. A text that does not parse gives the fallback,
    // and the result is kept for later calls.
    if (seconds < 0) seconds = ParseNumber<float>(RemoteConfigHandler::GetData(remoteKey)).value_or(fallbackSeconds);
    // A text may parse as not-a-number, and every comparison with that is false, so the cooldown
    // would never end.
    if (std::isnan(seconds)) seconds = fallbackSeconds;
    // A cooldown that was never started counts as elapsed. The comparison is strict: with 30
    // seconds, a wait of exactly 30 still refuses.
    return !since || since->Seconds() > seconds;
}

void AdvertisementService::OnCreated() {
    StartSocial();
}

void AdvertisementService::LoadAds() {
    // Later calls stop here, so the handlers are not connected twice.
    if (std::exchange(isInit, true)) return;
    // Connected before the client starts, so an answer given during Initialize would be heard too.
    Sdk::Mediation().initialized.Connect(*this, [this] { OnMediationInitialized(); });
    Sdk::Mediation().Initialize(MediationAppKey.Get(), {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
}

void AdvertisementService::OnMediationInitialized() {
    SetUpInterstitial();
    SetUpRewardedVideo();
    // Does nothing if a fresh app-open advert is already at hand.
    AdmobManager::Instance().LoadOpenAppAd();
    Sdk::Mediation().SetImpressionHandler([&attribution = Sdk::Attribution()](const ImpressionData& impression) {
        attribution.TrackAdRevenue({AttributionClient::MediationSource, impression.revenue, "USD", impression.adNetwork,
                                    impression.adUnit, impression.placement});
    });
    Sdk::Mediation().ValidateIntegration();
}

void AdvertisementService::SetUpRewardedVideo() {
    MediationClient::RewardedEvents& on = Sdk::Mediation().rewardedVideo;
    on.available.Connect(*this, [this] {
        LogInfo("Rewarded ad loaded");
        ReportVideo(AD_RV_FILL);
    });
    on.loadFailed.Connect(*this, [this](const SdkError& error) {
        LogInfo("Rewarded ad failed to load with error code: {}", error.code);
        Tracking().EventAdsCheck(AD_RETRY, "RewardAds");
        // The wait spaces out the requests when the client fails again and again.
        Extensions::StartDelayMethod(*this, RetrySeconds, [this] { LoadRewardedVideo(); });
    });
    on.opened.Connect(*this, [this] {
        video.rewarded = false;
        LogInfo("Rewarded ad displayed");
        ReportVideo(AD_RV_IMPRESS);
    });
    on.clicked.Connect(*this, [] { LogInfo("Rewarded ad clicked"); });
    on.rewarded.Connect(*this, [this] {
        LogInfo("Rewarded ad received reward");
        // The reward is granted on this event, without waiting for the close; the mark tells the
        // `closed` handler that no skip is due.
        video.rewarded = true;
        CallOnce(video.finished);
    });
    on.closed.Connect(*this, [this] {
        LogInfo("Rewarded ad dismissed");
        // Lowered before the callback runs, because IsReadyVideo says no as long as it is set.
        video.onScreen = false;
        if (!video.rewarded) CallOnce(video.skipped);
        ReportVideo(AD_RV_CLOSED);
        // Counted from the close, so the length of the video does not use up the wait.
        minTimeToShowInterAfterReward.Start();
        LoadRewardedVideo();
    });
    on.showFailed.Connect(*this, [this](const SdkError& error) {
        video.onScreen = false;
        CallOnce(video.failed);
        LogInfo("Rewarded ad failed to display with error code: {}", error.code);
        LoadRewardedVideo();
    });
    LoadRewardedVideo();
}

void AdvertisementService::LoadRewardedVideo() {
    Tracking().EventAdsCheck(AD_RV_REQUEST);
    Sdk::Mediation().LoadRewardedVideo();
}

bool AdvertisementService::IsReadyVideo() const {
    // While a video is on screen no other counts as ready, even if the client has one loaded; a
    // second ShowVideo would overwrite the callbacks of the first.
    return !video.onScreen && Sdk::Mediation().IsRewardedVideoAvailable();
}

void AdvertisementService::ShowVideo(AdCallback finished, AdCallback failed, AdCallback skipped) {
    if (!IsReadyVideo()) return;
    video = {std::move(finished), std::move(failed), std::move(skipped), true};
    // Lowered before the advert pauses the game. OnPauseChanged then takes the next resume for the
    // advert's own and merely raises the flag again.
    isReadyToShowOpenAppAds = false;
    Sdk::Mediation().ShowRewardedVideo();
}

void AdvertisementService::SetUpInterstitial() {
    MediationClient::InterstitialEvents& on = Sdk::Mediation().interstitial;
    on.ready.Connect(*this, [this] {
        ReportInterstitial(AD_INTERSTITIAL_FILL);
        LogInfo("Interstitial loaded");
    });
    // The advert on screen, if there is one, keeps its answers.
    on.loadFailed.Connect(*this, [this](const SdkError& error) {
        LogInfo("Interstitial failed to load with error code: {}", error.code);
        Tracking().EventAdsCheck(AD_RETRY, "InterAds");
        Extensions::StartDelayMethod(*this, RetrySeconds, [this] { RequestInterstitial("", ""); });
    });
    on.showSucceeded.Connect(*this, [] { LogInfo("Interstitial Displayed"); });
    on.showFailed.Connect(*this, [this](const SdkError& error) {
        // Taking the record out first also clears `onScreen`, so what the callback may store is
        // not wiped afterwards.
        Interstitial shown = std::exchange(interstitial, {});
        CallOnce(shown.failed);
        LogInfo("Interstitial failed to display with error code: {}", error.code);
        RequestInterstitial("", "");
    });
    on.closed.Connect(*this, [this] {
        Interstitial shown = std::exchange(interstitial, {});
        CallOnce(shown.success);
        minTimeToShowInterAfterInter.Start();
        LogInfo("Interstitial dismissed");
        // The empty texts leave the remembered place alone, so the closed report below still has
        // one to name.
        RequestInterstitial("", "");
        ReportInterstitial(AD_INTERSTITIAL_CLOSED);
        LogInfo("Interstitial closed");
    });
    RequestInterstitial("", "");
}

bool AdvertisementService::IsLoadedInterstitial() const {
    return Sdk::Mediation().IsInterstitialReady();
}

void AdvertisementService::RequestInterstitial(std::string_view location, std::string_view buttonName) {
    // Empty texts mark an automatic load: after a request from "WinStage", a retry with "" keeps
    // "WinStage" for the reports. The place is noted even if an advert is already loaded, since
    // that advert's events will use it.
    if (!location.empty()) locationInterstitial = location;
    if (!buttonName.empty()) buttonNameInterstitial = buttonName;
    if (IsLoadedInterstitial()) return;
    Tracking().EventAdsCheck(AD_INTERSTITIAL_REQUEST, location, buttonName);
    Sdk::Mediation().LoadInterstitial();
}

bool AdvertisementService::ShowInterstitial(AdCallback success, AdCallback failed) {
    LogInfo("Check show Inter");
    // The waits after a rewarded video and after an interstitial must both be over. Every refusal
    // comes before the callbacks are stored, so an advert on screen keeps its own.
    if (!minTimeToShowInterAfterReward.HasElapsed() || !minTimeToShowInterAfterInter.HasElapsed()) return false;
    if (interstitial.onScreen || !IsLoadedInterstitial()) return false;

    LogInfo("Show Inter");
    interstitial = {std::move(success), std::move(failed), true};
    isReadyToShowOpenAppAds = false;
    ReportInterstitial(AD_INTERSTITIAL_SHOW);
    Sdk::Mediation().ShowInterstitial();
    return true;
}

void AdvertisementService::ReportVideo(std::string_view event) const {
    Tracking().EventAdsCheck(event, locationReward, buttonNameReward);
}

void AdvertisementService::ReportInterstitial(std::string_view event) const {
    Tracking().EventAdsCheck(event, locationInterstitial, buttonNameInterstitial);
}

void AdvertisementService::LoadBanner() {
    // Either client may have a banner up from an earlier load. Hiding also disowns a collapsible
    // load still under way, whose late failure could otherwise bring up the plain banner.
    HideBanner();
    // The switch is read once and kept, so later loads use the same kind of banner.
    if (!collapsibleBanner) {
        collapsibleBanner = RemoteConfigHandler::GetBooleanData(RemoteConfigKeys::COLLAPSIBLE_BANNER);
    }
    if (!*collapsibleBanner) return ShowMediationBanner();
    AdmobManager::Instance().LoadBanner([self = Ref<AdvertisementService>(this)] {
        // Read only when a load has failed; if it is off, no banner takes the place of the failed
        // one.
        if (RemoteConfigHandler::GetBooleanData(RemoteConfigKeys::COLLAPSIBLE_BANNER_FALL_BACK)) {
            self->ShowMediationBanner();
        }
    });
}

void AdvertisementService::SetUpMediationBanner() {
    MediationClient::BannerEvents& on = Sdk::Mediation().banner;
    on.loaded.Connect(*this, [](std::string_view) {
        Tracking().EventAdsCheck(AD_BANNER_FILL);
        LogInfo("Banner ad loaded");
    });
    on.loadFailed.Connect(
        *this, [](const SdkError& error) { LogInfo("Banner ad failed to load with error code: {}", error.code); });
    on.clicked.Connect(*this, [] { LogInfo("Banner ad clicked"); });

    Tracking().EventAdsCheck(AD_BANNER_REQUEST);
    Tracking().EventAdsCheck(AD_BANNER_ELIGIBLE);
    Sdk::Mediation().LoadBanner(AdPosition::Bottom, "banner");
    initBanner = true;
    LogInfo("innit Banner Value :{0}", "True");
}

void AdvertisementService::ShowMediationBanner() {
    // The handlers and the load are needed once; later calls merely display the banner again.
    if (!initBanner) SetUpMediationBanner();
    Tracking().EventAdsCheck(AD_BANNER_IMPRESS);
    Sdk::Mediation().DisplayBanner();
}

void AdvertisementService::HideBanner() {
    // The collapsible banner is destroyed and must be loaded anew, whereas the mediation banner is
    // only hidden.
    AdmobManager::Instance().DestroyBanner();
    Tracking().EventAdsCheck(AD_BANNER_CLOSED);
    Sdk::Mediation().HideBanner();
}

void AdvertisementService::ShowMREC(bool top) {
    // Leaves before HideBanner, so the variant segment keeps its banner.
    if (AdAudience::Current().IsVariantSegment()) return;
    HideBanner();
    Tracking().EventAdsCheck(AD_MREC_IMPRESS);
    AdmobManager::Instance().LoadMREC(top);
}

void AdvertisementService::HideMREC() {
    AdmobManager::Instance().DestroyMREC();
    // Showing the rectangle took the banner down, so it has to be loaded again here.
    LoadBanner();
}

bool AdvertisementService::IsReadyAppOpenAds() const {
    return AdmobManager::Instance().IsOAAAvailable();
}

void AdvertisementService::ShowAppOpenAds(AdCallback onCompleteOrFail) {
    // This wait runs from the last pause that OnPauseChanged timed; before the first one it counts
    // as elapsed.
    if (!minTimeToShowOpenAppAds.HasElapsed()) return CallOnce(onCompleteOrFail);
    Tracking().EventAdsCheck(AD_OAA_IMPRESS);

    // An advert that fails to appear pauses nothing, so no resume would set the flag again.
    const auto onOver = [self = Ref<AdvertisementService>(this), wasReady = isReadyToShowOpenAppAds, onCompleteOrFail] {
        // The component may be gone when the advert ends, but the caller's callback still runs.
        // Only a flag that was up at the start is put back; one lowered by another advert waits
        // for that advert's resume.
        if (self && wasReady) self->isReadyToShowOpenAppAds = true;
        if (onCompleteOrFail) onCompleteOrFail();
    };
    // A refusal runs `onOver` within the call and leaves the flag as it was; only a real showing
    // lowers it.
    if (AdmobManager::Instance().ShowOpenAppAdIfAvailable(onOver)) isReadyToShowOpenAppAds = false;
}

void AdvertisementService::OnPauseChanged(bool paused) {
    Sdk::Mediation().SetPaused(paused);
    // When the player leaves with the flag up, the pause starts the wait and the return asks for
    // an advert. When an advert lowered the flag, its pause leaves it down and its resume only
    // raises it, so one advert does not lead straight to another.
    if (!isReadyToShowOpenAppAds) {
        isReadyToShowOpenAppAds = !paused;
    } else if (paused) {
        minTimeToShowOpenAppAds.Start();
    } else {
        ShowAppOpenAds({});
    }
}
