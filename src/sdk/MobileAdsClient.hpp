#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/AdPlacement.hpp"
#include "sdk/SdkError.hpp"

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
};

// A loaded app-open advert; it can be shown once.
class AppOpenAd {
public:
    // All must be set. A show ends in either `closed` or `failedToPresent`.
    struct Handlers {
        std::function<void()> opened, impressionRecorded, closed;
        std::function<void(const SdkError&)> failedToPresent;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~AppOpenAd() = default;
    virtual void Show(Handlers handlers) = 0;
};

// An advert at the edge of the screen. It shows from a successful load until it is destroyed.
class AdView {
public:
    // Both must be set.
    struct Handlers {
        std::function<void(const SdkError&)> loadFailed;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~AdView() = default;
    virtual void Load(const AdRequest& request, Handlers handlers) = 0;
};

// Serves app-open adverts, the collapsible banner and the medium rectangle. It is called on the main thread and runs
// every handler on a thread of its own.
class MobileAdsClient {
public:
    // Gets the advert, or null and the reason.
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd>, const SdkError&)>;

    virtual ~MobileAdsClient() = default;

    // Optional: the client also starts on first use.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void LoadAppOpenAd(const std::string& unitId, const AdRequest& request, AppOpenLoaded onLoaded) = 0;
    virtual std::unique_ptr<AdView> CreateView(const std::string& unitId, AdSize size, AdPosition position) = 0;
};
