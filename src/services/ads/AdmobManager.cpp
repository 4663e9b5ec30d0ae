/*
 * Runs the app-open advert, the banner and the medium rectangle on the mobile ads client. App-open
 * adverts form a loop: a load walks down the unit tiers, a success is kept until it is shown or
 * grows stale, and the end of a showing drops it and starts the next load. Banner and rectangle
 * views are created on demand and dropped by their destroy methods. Answers that touch members are
 * posted to the main thread first, whereas paid events go straight to attribution.
 */
#include "services/ads/AdmobManager.hpp"

#include <array>

#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/core/Setting.hpp"
#include "sdk/AttributionClient.hpp"
#include "sdk/Sdk.hpp"
#include "sdk/Uuid.hpp"
#include "services/RemoteConfigHandler.hpp"
#include "services/ads/AdAudience.hpp"
#include "services/analytics/BaseTracking.hpp"

namespace {

constexpr double AppOpenLifeSeconds = 4 * 60 * 60;

const Setting<std::string> OAA_UNIT_ID_HIGH{"ads.appOpenUnitHigh", "house-app-open"};
const Setting<std::string> OAA_UNIT_ID_MID{"ads.appOpenUnitMid", "house-app-open"};
const Setting<std::string> OAA_UNIT_ID_DEFAULT{"ads.appOpenUnitDefault", "house-app-open"};
const Setting<std::string> BANNER_ID{"ads.bannerUnit", "house-banner"};
const Setting<std::string> MREC_ID{"ads.rectangleUnit", "house-rectangle"};

// The best paying first.
constexpr std::array AppOpenTiers{&OAA_UNIT_ID_HIGH, &OAA_UNIT_ID_MID, &OAA_UNIT_ID_DEFAULT};

AdmobManager& instance = ProcessWide<AdmobManager>();

// A handler for the client's thread that runs `handler` on the main one.
template <class Handler>
auto OnMainThread(Handler handler) {
    // The arguments are taken by value and copied into the task, because what the client passes by
    // reference may be gone when the task runs.
    return [handler](auto... args) { MainThread::Post([=] { handler(args...); }); };
}

auto PaidHandler() {
    // The attribution client is looked up when the handler is made, not when the event arrives.
    return [&attribution = Sdk::Attribution()](const AdValue& value) {
        AdmobManager::HandlePaidEvent(attribution, value);
    };
}

void LogLoadFailure(const SdkError& error) {
    LogInfo("Ad view failed to load with error code {}: {}", error.code, error.message);
}

AdPosition TopIf(bool top) {
    return top ? AdPosition::Top : AdPosition::Bottom;
}

} // namespace

AdmobManager& AdmobManager::Instance() {
    return instance;
}

void AdmobManager::Initialize() {
    Sdk::MobileAds().Initialize([] {});
    instance.LoadOpenAppAd();
}

void AdmobManager::HandlePaidEvent(AttributionClient& attribution, const AdValue& value) {
    LogInfo("Received paid event. (currency: {0}, value: {1}", value.currencyCode, value.micros);
    // Micros are millionths of a currency unit: 2500000 is reported as 2.5.
    attribution.TrackAdRevenue({.source = AttributionClient::MobileAdsSource,
                                .revenue = static_cast<float>(value.micros) / 1e6f,
                                .currency = value.currencyCode});
}

bool AdmobManager::IsOAAAvailable() const {
    return appOpenAd && loadTime.Seconds() < AppOpenLifeSeconds;
}

void AdmobManager::LoadOpenAppAd() {
    // Several places ask for a load, so an advert that is still fresh is kept rather than
    // replaced.
    if (IsOAAAvailable()) return;
    // `failCount` doubles as the tier index; OnOpenAppAdLoaded keeps it below the array's size.
    Sdk::MobileAds().LoadAppOpenAd(AppOpenTiers[failCount]->Get(), {},
                                   OnMainThread([this](std::shared_ptr<AppOpenAd> loaded, const SdkError& error) {
                                       OnOpenAppAdLoaded(std::move(loaded), error);
                                   }));
}

void AdmobManager::OnOpenAppAdLoaded(std::shared_ptr<AppOpenAd> loaded, const SdkError& error) {
    if (loaded) {
        appOpenAd = std::move(loaded);
        failCount = 0;
        loadTime = {};
        return;
    }
    // A failure moves one tier down and asks again at once. Three in a row take `failCount` from 0
    // to 1, to 2 and back to 0, where the chain ends until somebody asks for a load again.
    if (++failCount < AppOpenTiers.size()) {
        LoadOpenAppAd();
    } else {
        failCount = 0;
    }
    LogInfo("Failed to load the ad. (reason: {0})", error.message);
}

bool AdmobManager::ShowOpenAppAdIfAvailable(AdCallback onCloseOrFail) {
    if (!IsOAAAvailable() || isShowingOAA) {
        // The refused caller is answered from its own callback, so the one stored for a showing in
        // progress stays untouched.
        CallOnce(onCloseOrFail);
        return false;
    }
    // From now, not from the opened event: a request made in between must not take this one's callback.
    isShowingOAA = true;
    onAdCloseOrFail = std::move(onCloseOrFail);
    LogInfo("SHOW APP OPEN AD");
    appOpenAd->Show({
        .opened = [] { LogInfo("Displayed app open ad"); },
        .impressionRecorded = [] { LogInfo("Recorded ad impression"); },
        .closed = OnMainThread([this] {
            LogInfo("Closed app open ad");
            OnOpenAppAdOver();
        }),
        .failedToPresent = OnMainThread([this](const SdkError& error) {
            LogInfo("Failed to present the ad (reason: {0})", error.message);
            OnOpenAppAdOver();
        }),
        .paid = PaidHandler(),
    });
    return true;
}

// Both ends of a showing, closed and failed, come here. The used advert must go before the load,
// which would otherwise take it for a fresh one and return. The flag falls before the callback,
// which therefore sees no showing in progress.
void AdmobManager::OnOpenAppAdOver() {
    appOpenAd.reset();
    isShowingOAA = false;
    CallOnce(onAdCloseOrFail);
    LoadOpenAppAd();
}

void AdmobManager::LoadBanner(AdCallback failFallback) {
    const bool top = AdAudience::Current().IsVariantSegment();
    if (!bannerView) CreateBanner();
    loadBannerFail = std::move(failFallback);

    AdRequest request;
    const std::string edge = top ? "top" : "bottom";
    // The edge must agree with the position CreateBanner gives the view: top for the variant
    // segment, bottom otherwise.
    request.extras["collapsible"] = edge;
    Tracking().EventAdsCheck(
        top ? TovarinEventName::AD_BANNER_TOP_POSITION : TovarinEventName::AD_BANNER_BOTTOM_POSITION, edge);
    // A fresh id goes out with the first load and again once the interval has passed: with an
    // interval of 60, a load 45 seconds after the last fresh id carries none, and one at 60 does.
    if (!lastRequestedNewUuid || lastRequestedNewUuid->Seconds() >= static_cast<double>(GetInterval())) {
        request.extras["collapsible_request_id"] = NewUuid();
        lastRequestedNewUuid.emplace();
    }

    // The generation is captured by value, and DestroyBanner raises it. A load sent at generation
    // 3 that fails when the count is 4 is logged but runs no fallback.
    const auto onFailed = [this, generation = bannerGeneration](const SdkError& error) {
        LogLoadFailure(error);
        if (generation == bannerGeneration) CallOnce(loadBannerFail);
    };
    bannerView->Load(request, {OnMainThread(onFailed), PaidHandler()});
}

void AdmobManager::CreateBanner() {
    if (bannerView) DestroyBanner();
    const AdPosition position = TopIf(AdAudience::Current().IsVariantSegment());
    bannerView = Sdk::MobileAds().CreateView(BANNER_ID.Get(), AdSize::Banner, position);
}

void AdmobManager::DestroyBanner() {
    ++bannerGeneration;
    // The fallback is dropped without being run, so a banner that is no longer wanted cannot bring
    // in a substitute.
    loadBannerFail = {};
    if (bannerView) LogInfo("Destroying banner view.");
    bannerView.reset();
}

std::int64_t AdmobManager::GetInterval() {
    // A negative number stands for not read yet; once a value of zero or more has been read, it is
    // kept.
    if (collapsibleNewIdInterval < 0) {
        collapsibleNewIdInterval = RemoteConfigHandler::GetLongData(RemoteConfigKeys::COLLAPSIBLE_INTERVAL);
    }
    return collapsibleNewIdInterval;
}

void AdmobManager::LoadMREC(bool top) {
    // A view's side is fixed when it is created, so a change of side takes a new view, while the
    // same side loads into the old one.
    if (!mrecView || isMRECTop != top) CreateMREC(top);
    // This failure handler only logs and touches no member, so it is not posted to the main
    // thread.
    mrecView->Load({}, {LogLoadFailure, PaidHandler()});
}

void AdmobManager::CreateMREC(bool top) {
    DestroyMREC();
    isMRECTop = top;
    mrecView = Sdk::MobileAds().CreateView(MREC_ID.Get(), AdSize::MediumRectangle, TopIf(top));
}

void AdmobManager::DestroyMREC() {
    if (mrecView) LogInfo("Destroying MREC view.");
    mrecView.reset();
}
