#pragma once

#include <optional>

#include "services/RemoteConfigHandler.hpp"
#include "services/ads/AdvertisementManager.hpp"
#include "services/ads/LivedSpan.hpp"

// The game's advert provider. It keeps a rewarded video and an interstitial loaded through the mediation client, paces
// them, and leaves app-open adverts, the collapsible banner and the medium rectangle to `AdmobManager`.
class AdvertisementService final : public AdvertisementManager {
public:
    void OnCreated() override;
    void OnPauseChanged(bool paused) override;

    void Init() override {}
    void LoadAds() override;

    bool IsReadyVideo() const override;
    void ShowVideo(AdCallback finished, AdCallback failed, AdCallback skipped) override;

    bool IsLoadedInterstitial() const override;
    void RequestInterstitial(std::string_view location, std::string_view buttonName) override;
    bool ShowInterstitial(AdCallback success, AdCallback failed) override;

    void LoadBanner() override;
    void HideBanner() override;
    bool UsesPlainBanner() const override { return initBanner; }

    bool IsReadyAppOpenAds() const override;
    void ShowAppOpenAds(AdCallback onCompleteOrFail) override;

    void ShowMREC(bool top) override;
    void HideMREC() override;

private:
    // A span after a close or a move to the background, whose length is a remote value read at its first use. Until
    // the first of them it holds nothing back.
    class Cooldown {
    public:
        Cooldown(std::string_view remoteKey, float fallbackSeconds);

        void Start();
        bool HasElapsed();

    private:
        std::string_view remoteKey;
        float fallbackSeconds;
        float seconds = -1;
        std::optional<LivedSpan> since;
    };

    struct Video {
        AdCallback finished, failed, skipped;
        bool onScreen = false;
        bool rewarded = false;
    };

    struct Interstitial {
        AdCallback success, failed;
        bool onScreen = false;
    };

    void OnMediationInitialized();
    void SetUpRewardedVideo();
    void LoadRewardedVideo();
    void SetUpInterstitial();
    void SetUpMediationBanner();
    void ShowMediationBanner();
    void ReportVideo(std::string_view event) const;
    void ReportInterstitial(std::string_view event) const;

    Video video;
    Interstitial interstitial;
    Cooldown minTimeToShowInterAfterReward{RemoteConfigKeys::TIME_REWARD_COOLDOWN, 15};
    Cooldown minTimeToShowInterAfterInter{RemoteConfigKeys::TIME_INTER_COOLDOWN, 15};
    Cooldown minTimeToShowOpenAppAds{RemoteConfigKeys::TIME_APP_OPEN_ADS_COOLDOWN, 10};
    // Cleared when a full-screen advert is shown, so that its pause does not count as a stay in the background.
    bool isReadyToShowOpenAppAds = false;
    bool isInit = false;
    bool initBanner = false;
    std::optional<bool> collapsibleBanner;

    FIELDS(AdvertisementService, Component)
};
