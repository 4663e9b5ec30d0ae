#pragma once

#include <functional>

#include "engine/core/Math.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/core/Signal.hpp"
#include "engine/scene/Component.hpp"

class Image;
class Sprite;
class UiRect;

// A switch whose handle slides across on real time. All of them share one progress, so slide one at a time.
class ToggleController final : public Component {
public:
    // Both hear the new value when the handle arrives.
    Signal<bool> toggleValueChanged;
    std::function<void(bool)> callback;

    bool IsOn() const { return isOn; }
    // Starts the slide to the other side.
    void Switching() { switching = true; }
    // One frame of the slide away from the state `from`.
    void Toggle(bool from);
    // The pictures change at once and the handle moves by one step.
    void ToggleTrue() { Nudge(true); }
    void ToggleFalse() { Nudge(false); }
    void DoYourStaff() { toggleValueChanged(isOn); }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowSprites(bool on);
    void ShowIcon(bool on);
    void Nudge(bool on);
    void StepHandle(bool towardsOn);
    void PlaceHandle(float x);
    // Moves the progress on and answers it.
    float Advance(int steps = 1) const;

    static inline float& t = ProcessWide(0.f);

    bool isOn = false;
    Ref<Sprite> onImage;
    Ref<Sprite> onHandle;
    Ref<Sprite> offImage;
    Ref<Sprite> offHandle;
    Ref<Image> toggleBgImage;
    Ref<UiRect> toggle;
    Ref<Image> handle;
    float handleOffset = 0;
    Ref<SceneObject> onIcon;
    Ref<SceneObject> offIcon;
    float speed = 1;
    float onPosX = 0; // the off position mirrors it
    bool switching = false;

    FIELDS(ToggleController, Component, isOn, onImage, onHandle, offImage, offHandle, toggleBgImage, toggle, handle,
           handleOffset, onIcon, offIcon, speed)
};
