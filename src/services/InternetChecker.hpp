#pragma once

#include "engine/animation/Tween.hpp"
#include "engine/scene/Component.hpp"

class Button;

// Freezes the game behind a popup when the network goes, until the player retries and it is back. It is placed in the
// first scene and outlives it.
class InternetChecker final : public Component {
public:
    bool IsOpen() const { return state != State::Online; }

    void OnFirstFrame() override;
    void OnFrame() override { CheckInternet(); }
    void Validate() const override;

private:
    enum class State { Online, Offline, Closing };

    void CheckInternet();
    void OnRetry();
    void Resume();

    Ref<SceneObject> popupCover;
    Ref<SceneObject> popup;
    Ref<Button> closeButton;

    State state = State::Online;
    float currentTimeScale = 1;
    Tween opening;

    FIELDS(InternetChecker, Component, popupCover, popup, closeButton)
};
