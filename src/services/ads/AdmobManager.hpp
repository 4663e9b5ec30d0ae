#pragma once

#include <memory>
#include <optional>

#include "sdk/MobileAdsClient.hpp"
#include "services/ads/AdCallback.hpp"
#include "services/ads/LivedSpan.hpp"

class AttributionClient;

// Drives the mobile ads client: app-open adverts, the collapsible banner and the medium rectangle. That client answers
// on its own thread; everything here, callbacks included, runs on the main thread.
class AdmobManager {
public:
    static AdmobManager& Instance();
    static void Initialize();
    // Any thread may call it.
    static void HandlePaidEvent(AttributionClient& attribution, const AdValue& value);

    // Loaded, and less than four hours ago.
    bool IsOAAAvailable() const;
    // Tries three unit ids in turn, then gives up.
    void LoadOpenAppAd();
    // True when one is being shown. `onCloseOrFail` runs exactly once either way.
    bool ShowOpenAppAdIfAvailable(AdCallback onCloseOrFail);

    // `failFallback` runs if the load fails while this banner is still wanted.
    void LoadBanner(AdCallback failFallback);
    void CreateBanner();
    void DestroyBanner();
    // Seconds between fresh collapsible request ids.
    std::int64_t GetInterval();

    void LoadMREC(bool top);
    void CreateMREC(bool top);
    void DestroyMREC();
    void HideMREC() { DestroyMREC(); }

private:
    void OnOpenAppAdLoaded(std::shared_ptr<AppOpenAd> loaded, const SdkError& error);
    void OnOpenAppAdOver();

    std::shared_ptr<AppOpenAd> appOpenAd;
    LivedSpan loadTime; // since the advert was loaded
    std::size_t failCount = 0;
    bool isShowingOAA = false;
    AdCallback onAdCloseOrFail;

    std::unique_ptr<AdView> bannerView;
    int bannerGeneration = 0;
    AdCallback loadBannerFail;
    std::int64_t collapsibleNewIdInterval = -1;
    std::optional<LivedSpan> lastRequestedNewUuid; // the last fresh collapsible request id

    std::unique_ptr<AdView> mrecView;
    bool isMRECTop = false;
};
