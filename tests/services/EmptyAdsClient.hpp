/*
 * Installs itself as the mobile adverts client on construction, so a test creates it before
 * starting the adverts and keeps it alive while they run.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/MobileAdsClient.hpp"
#include "sdk/Sdk.hpp"

// Records what is asked of it, and never has an app-open advert.
struct EmptyAdsClient final : MobileAdsClient {
    struct View final : AdView {
        explicit View(std::vector<AdRequest>& requests) : requests(requests) {}
        // The handlers are dropped, so a banner load is never reported as done or failed.
        void Load(const AdRequest& request, Handlers) override { requests.push_back(request); }
        // Belongs to the client, which must outlive the view.
        std::vector<AdRequest>& requests;
    };

    EmptyAdsClient() { Sdk::Installed().mobileAds = this; }

    void Initialize(std::function<void()>) override {}
    void LoadAppOpenAd(const std::string& unitId, const AdRequest&, AppOpenLoaded onLoaded) override {
        appOpenUnits.push_back(unitId);
        // Answers inside the call, before LoadAppOpenAd returns.
        onLoaded(nullptr, {});
    }
    std::unique_ptr<AdView> CreateView(const std::string&, AdSize, AdPosition) override {
        return std::make_unique<View>(requests);
    }

    std::vector<std::string> appOpenUnits;
    std::vector<AdRequest> requests;
};
