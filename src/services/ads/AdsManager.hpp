#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/AdvertisementManager.hpp"
#include "services/ads/LivedSpan.hpp"

enum class AdsType { Rewarded, Intersititial };
ENUM_NAMES(AdsType, Rewarded, Intersititial)

// The game's one door to the adverts: it decides who sees an interstitial, counts what was watched, reports the funnel
// and hands the provider's answers back a frame later. Locations and button names are free texts for the reports.
class AdsManager final : public SingletonMonoDontDestroy<AdsManager> {
public:
    void OnCreated() override;
    void OnFirstFrame() override;

    void Init();

    bool HaveAds() const;
    // `finishVideo` runs when the reward is earned, `failedVideo` when the video is closed without it; neither runs
    // when no video is ready or it cannot be shown. `skippedVideo` never runs.
    void ShowRewardVideo(std::string location, std::string buttonName, AdCallback finishVideo,
                         AdCallback failedVideo = {}, AdCallback skippedVideo = {});

    bool CanWatchInterstitialAds() const;
    void RequestInterstitial(std::string_view location, std::string_view buttonName);
    // `onFinish` runs exactly once: when the advert is over, or at once when none is shown. So does `onCompleteOrFail`.
    void ShowInterstitialAds(std::string location, std::string buttonName, AdCallback onFinish = {});
    void ShowAppOpenAds(AdCallback onCompleteOrFail);

    void LoadBannerAds();
    void DestroyBannerAds();

    // Reports the tenth and the twentieth advert.
    void TrackingTotalAds();
    // No request made so far will be answered.
    void ClearAction();

    void OnOpenAppAdsRequest(std::string_view);
    void OnOpenAppAdsFill(std::string_view);
    void OnOpenAppAdsClosed(std::string_view);

private:
    // Each request has its own, so none can swallow another's answer. The first to be handed over clears the rest.
    struct Responses {
        AdCallback finishAds;
        AdCallback failedAds;
        AdCallback skipAds;
    };

    std::shared_ptr<Responses> Expect(Responses responses);
    AdCallback HandOver(std::shared_ptr<Responses> responses, AdCallback Responses::*outcome);

    bool testMode = false;
    std::optional<LivedSpan> sinceRewarded; // the last rewarded video, which blocks interstitials for a while
    std::vector<std::weak_ptr<Responses>> pending;

    FIELDS(AdsManager, Component, testMode)
};
