#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"

class Button;

// What every screen over the HUD does. The screen manager shows it; it hides itself, and thereby hands the state back.
class Popup : public Component {
public:
    // The name in its reports.
    virtual std::string PopupName() const;
    void Hide();

    void OnEnabled() final;
    void OnDisabled() final;

protected:
    struct Traits {
        bool pausesGame = false;
        bool showsRectangle = false; // the advert, at the bottom
        bool reported = true;
    };

    explicit Popup(Traits traits) : traits(traits) {}

    virtual void OnShown() {}
    virtual void OnHidden() {}

    // With the click sound, and reported as the popup's name followed by `suffix`.
    void Bind(Button& button, std::string_view suffix, std::function<void()> handler);
    // Both close the popup by way of an interstitial.
    void BindAdvertClose(Button& background, Button& closeButton);
    // Hides when the advert is over, or at once when none is shown.
    void HideAfterInterstitial();

    // Adverts answer later. This makes a callback do nothing once the present opening of the popup has ended.
    std::function<void()> WhileOpen(std::function<void()> callback);
    // `onRewarded` does not run when no video is ready or it is closed early.
    static void ShowVideo(std::string location, std::string buttonName, std::function<void()> onRewarded);

private:
    Traits traits;
    int closings = 0;

    FIELDS(Popup, Component)
};
