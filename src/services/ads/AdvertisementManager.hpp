#pragma once

#include <string>
#include <string_view>

#include "foundation/singletons/SingletonMonoDontDestroy.hpp"
#include "services/ads/AdCallback.hpp"

// The contract of an advert provider. The game goes through `AdsManager` for everything but the medium rectangle.
// Every answer comes on the main thread.
class AdvertisementManager : public SingletonMonoDontDestroy<AdvertisementManager> {
public:
    // Where the latest requests came from, for the provider's own funnel events.
    std::string locationInterstitial;
    std::string buttonNameInterstitial;
    std::string locationReward;
    std::string buttonNameReward;

    bool TestMode() const { return testMode; }
    void SetTestMode(bool value) { testMode = value; }

    virtual void Init() = 0;
    virtual void LoadAds() = 0;

    virtual bool IsReadyVideo() const = 0;
    // `finished`: the reward is earned. `skipped`: closed without it. No answer when no video is ready.
    virtual void ShowVideo(AdCallback finished, AdCallback failed, AdCallback skipped) = 0;

    virtual bool IsLoadedInterstitial() const = 0;
    virtual void RequestInterstitial(std::string_view location, std::string_view buttonName) = 0;
    // True when one is being shown; only then does one of the two answers follow.
    virtual bool ShowInterstitial(AdCallback success, AdCallback failed) = 0;

    virtual void LoadBanner() = 0;
    virtual void HideBanner() = 0;
    // The plain banner, which is at the bottom in either segment, has stood in for the collapsible one in this run.
    virtual bool UsesPlainBanner() const { return false; }

    virtual bool IsReadyAppOpenAds() const = 0;
    virtual void ShowAppOpenAds(AdCallback onCompleteOrFail) = 0;

    // The medium rectangle takes the banner's place until it is hidden.
    virtual void ShowMREC(bool top) = 0;
    virtual void HideMREC() = 0;

private:
    bool testMode = false;
};
