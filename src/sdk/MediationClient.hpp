#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.hpp"
#include "sdk/AdPlacement.hpp"
#include "sdk/SdkError.hpp"

enum class AdUnit { RewardedVideo, Interstitial, Banner };

struct ImpressionData {
    std::optional<double> revenue; // US dollars
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
};

// Serves rewarded videos, interstitials and the plain banner. Its signals are raised on the main thread, never inside
// the call that causes them. Each loaded advert can be shown once.
class MediationClient {
public:
    struct RewardedEvents {
        Signal<> available, opened, clicked, rewarded, closed;
        Signal<const SdkError&> loadFailed, showFailed;
    };
    struct InterstitialEvents {
        Signal<> ready, showSucceeded, closed;
        Signal<const SdkError&> loadFailed, showFailed;
    };
    struct BannerEvents {
        Signal<std::string_view> loaded; // the advert's instance name
        Signal<const SdkError&> loadFailed;
        Signal<> clicked;
    };

    virtual ~MediationClient() = default;

    virtual void Initialize(const std::string& appKey, std::initializer_list<AdUnit> units) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetPaused(bool paused) = 0;
    // The handler runs on the client's own thread.
    virtual void SetImpressionHandler(std::function<void(const ImpressionData&)> handler) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(AdPosition position, std::string placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    Signal<> initialized;
    RewardedEvents rewardedVideo;
    InterstitialEvents interstitial;
    BannerEvents banner;
};
