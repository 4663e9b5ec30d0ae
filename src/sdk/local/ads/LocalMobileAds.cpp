/*
 * Serves app open adverts and edge views, with the callbacks posted to the worker. LoadAppOpenAd
 * gives out an advert that can be shown once; CreateView gives a view that replaces its advert on
 * each successful load and removes it when destroyed. Adverts are put on the stage in the caller's
 * thread, and only the news of it goes to the worker.
 */
#include "sdk/local/ads/LocalMobileAds.hpp"

#include "engine/core/Worker.hpp"
#include "sdk/local/LocalSupport.hpp"
#include "sdk/local/ads/AdSupply.hpp"
#include "sdk/local/ads/FullScreenAd.hpp"
#include "sdk/local/ads/HouseAd.hpp"

namespace {

const AdValue NoRevenue{0, "USD"};

class HouseAppOpenAd final : public AppOpenAd {
public:
    HouseAppOpenAd(Ref<SceneObject> stage, Worker& worker) : stage(stage), worker(worker) {}

    void Show(Handlers handlers) override {
        // One job for all three calls keeps them in this order.
        const auto onOpened = [handlers] {
            handlers.opened();
            handlers.impressionRecorded();
            handlers.paid(NoRevenue);
        };
        // FullScreenAd raises its handlers on the main thread, and this passes them on to the
        // worker. It captures copies and the worker, not `this`, so the advert object may be
        // released while it is on screen. `rewarded` stays empty, as this format has no countdown.
        const FullScreenAd::Handlers relay{
            .opened = [&worker = worker, onOpened] { worker.Post(onOpened); },
            .closed = [&worker = worker, handlers] { worker.Post(handlers.closed); },
        };
        // Even a failed attempt sets `used`, so a second Show ends in `failedToPresent`.
        const bool shown = !std::exchange(used, true) && !LocalServices::IsFailing(ServiceFault::AppOpenShow) &&
                           FullScreenAd::Show(FullScreenFormat::AppOpen, relay, *stage);
        if (!shown) worker.Post([handlers] { handlers.failedToPresent(CannotShow); });
    }

private:
    Ref<SceneObject> stage;
    Worker& worker;
    bool used = false;
};

class HouseAdView final : public AdView {
public:
    HouseAdView(Ref<SceneObject> stage, Worker& worker, AdSize size, AdPosition position)
        : stage(stage), worker(worker), size(size), position(position) {}
    // The view owns what it shows: destroying it takes the advert off the stage.
    ~HouseAdView() override { Clear(); }

    void Load(const AdRequest&, Handlers handlers) override {
        // Returns before Clear, so a load that finds nothing leaves the earlier advert in place.
        if (!HasAdvert(size == AdSize::Banner ? ServiceFault::CollapsibleBannerLoad : ServiceFault::RectangleLoad)) {
            return worker.Post([handlers] { handlers.loadFailed(NoFill); });
        }
        Clear();
        shown = EdgeAd::Show(size, position, *stage);
        worker.Post([handlers] { handlers.paid(NoRevenue); });
    }

private:
    void Clear() {
        if (shown) LocalServices::Dismiss(*shown);
    }

    Ref<SceneObject> stage;
    Worker& worker;
    AdSize size;
    AdPosition position;
    Ref<SceneObject> shown;
};

} // namespace

LocalMobileAds::LocalMobileAds(SceneObject& stage, Worker& worker) : stage(stage), worker(worker) {}

void LocalMobileAds::Initialize(std::function<void()> onComplete) {
    worker.Post(std::move(onComplete));
}

void LocalMobileAds::LoadAppOpenAd(const std::string&, const AdRequest&, AppOpenLoaded onLoaded) {
    std::shared_ptr<AppOpenAd> ad;
    // Without an advert the pointer stays empty, and the callback gets it together with NoFill.
    if (HasAdvert(ServiceFault::AppOpenLoad)) ad = std::make_shared<HouseAppOpenAd>(stage, worker);
    worker.Post([onLoaded, ad] { onLoaded(ad, ad ? SdkError{} : NoFill); });
}

// Nothing appears until the view's first Load.
std::unique_ptr<AdView> LocalMobileAds::CreateView(const std::string&, AdSize size, AdPosition position) {
    return std::make_unique<HouseAdView>(stage, worker, size, position);
}
