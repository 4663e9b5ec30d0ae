/*
 * Holds what must be remembered between a load and a show. The two loaded flags answer the
 * availability questions, while the banner is kept as an object, with its wanted visibility beside
 * it.
 */
#pragma once

#include "engine/core/Ref.hpp"
#include "sdk/MediationClient.hpp"
#include "sdk/local/ServiceFault.hpp"

class LocalConsent;
class SceneObject;
class Worker;

// House adverts behind the mediation interface. Until it is initialised it ignores every load.
class LocalMediation final : public MediationClient {
public:
    // Worker and consent are kept by reference and must outlive this object.
    LocalMediation(SceneObject& stage, Worker& worker, LocalConsent& consent);

    void Initialize(const std::string& appKey, std::initializer_list<AdUnit> units) override;
    void ValidateIntegration() override {}
    void SetConsent(bool value) override;
    // The adverts follow the application's pause by themselves.
    void SetPaused(bool) override {}
    void SetImpressionHandler(std::function<void(const ImpressionData&)> handler) override;

    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return videoLoaded; }
    void ShowRewardedVideo() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialLoaded; }
    void ShowInterstitial() override;

    void LoadBanner(AdPosition position, std::string placement) override;
    void DisplayBanner() override;
    void HideBanner() override;

private:
    void Load(ServiceFault fault, std::function<void()> onLoaded, const Signal<const SdkError&>& onFailed);
    void ReportImpression(std::string adUnit, std::string placement = "default");

    Ref<SceneObject> stage;
    Worker& worker;
    LocalConsent& consent;
    // While this is empty, impressions are dropped.
    std::function<void(const ImpressionData&)> onImpression;
    // Empty until the first banner loads, so it is tested before each use.
    Ref<SceneObject> bannerObject;
    bool isInitialized = false;
    // True from a successful load until the next attempt to show, successful or not.
    bool videoLoaded = false;
    bool interstitialLoaded = false;
    // What DisplayBanner or HideBanner last asked for. It is separate from the object because
    // either may be called before a banner exists.
    bool bannerHidden = false;
};
