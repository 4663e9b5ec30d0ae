/*
 * Ties a popup's life to its object being switched on and off. Enabling reports it, pauses the
 * game and shows the rectangle advert as its traits ask; disabling undoes these and returns the
 * screen manager to its previous state. Adverts answer later, so callbacks can be bound to one
 * opening through WhileOpen.
 */
#include "shell/popups/Popup.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Scenes.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/ads/AdvertisementManager.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "shell/screens/Economy.hpp"
#include "shell/screens/UIManager.hpp"
#include "shell/widgets/AddListener.hpp"

std::string Popup::PopupName() const {
    // typeid on the object gives the derived class, so each popup gets its own name unless it
    // overrides this.
    return ShortTypeName(typeid(*this));
}

void Popup::Hide() {
    // Switching the object off is all it takes: OnDisabled does the rest.
    Owner().SetActive(false);
}

void Popup::OnEnabled() {
    if (traits.reported) Tracking().PopupShow(PopupName());
    // Also where the requester has paused already: the popup that this one waited for may have resumed the game.
    if (traits.pausesGame) Time::SetScale(0);
    OnShown();
    if (traits.showsRectangle) AdvertisementManager::Instance()->ShowMREC(false);
}

void Popup::OnDisabled() {
    // Counted before the handlers below run, so callbacks from this opening are already stale for
    // them.
    ++closings;
    // The screen manager goes with its scene; the clock and the adverts stay.
    if (!Scenes::IsUnloading()) {
        UIManager::Instance()->ToPreviousState();
        OnHidden();
    }
    if (traits.reported) Tracking().PopupClose(PopupName());
    if (traits.pausesGame) Time::SetScale(1);
    if (traits.showsRectangle) AdvertisementManager::Instance()->HideMREC();
}

void Popup::Bind(Button& button, std::string_view suffix, std::function<void()> handler) {
    Extension::AddListener(button, std::move(handler), PopupName().append(suffix));
}

void Popup::BindAdvertClose(Button& background, Button& closeButton) {
    Bind(background, "_CloseBg", [this] { HideAfterInterstitial(); });
    Bind(closeButton, "_CloseButton", [this] { HideAfterInterstitial(); });
}

void Popup::HideAfterInterstitial() {
    AdsManager::Instance()->ShowInterstitialAds("", "", WhileOpen([this] { Hide(); }));
}

std::function<void()> Popup::WhileOpen(std::function<void()> callback) {
    // The count tells openings apart. A callback made at count 3 is dropped once closing makes it
    // 4, even if the popup is open again by then.
    return [self = Ref(*this), before = closings, callback = std::move(callback)] {
        if (self && self->closings == before) callback();
    };
}

void Popup::ShowVideo(std::string location, std::string buttonName, std::function<void()> onRewarded) {
    AdsManager::Instance()->ShowRewardVideo(std::move(location), std::move(buttonName), std::move(onRewarded),
                                            LogVideoFailed, [] { LogInfo("skip video"); });
}
