#pragma once

#include "engine/core/Ref.hpp"
#include "sdk/MobileAdsClient.hpp"

class SceneObject;
class Worker;

// House adverts behind the mobile ads interface. Its collapsible banner is always collapsed.
class LocalMobileAds final : public MobileAdsClient {
public:
    LocalMobileAds(SceneObject& stage, Worker& worker);

    void Initialize(std::function<void()> onComplete) override;
    void LoadAppOpenAd(const std::string& unitId, const AdRequest& request, AppOpenLoaded onLoaded) override;
    std::unique_ptr<AdView> CreateView(const std::string& unitId, AdSize size, AdPosition position) override;

private:
    Ref<SceneObject> stage;
    Worker& worker;
};
