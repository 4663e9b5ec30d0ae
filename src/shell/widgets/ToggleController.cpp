/*
 * Slides a handle by a progress from 0 to 1 that several calls push on in each frame. `Switching`
 * sets a flag, `OnFrame` then runs `Toggle`, and `StepHandle` ends the slide, flips the state and
 * tells the listeners. The background and handle pictures change at the start, while the icons
 * cross-fade.
 */
#include "shell/widgets/ToggleController.hpp"

#include "engine/core/Time.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/widgets/Image.hpp"

void ToggleController::OnCreated() {
    // A track of 100, a handle of 40 and an offset of 5 give 25, so off lies at -25.
    onPosX = (toggle->Size().x - UiRect::Of(handle->Owner()).Size().x) / 2 - handleOffset;
}

void ToggleController::OnFirstFrame() {
    ShowSprites(isOn);
    ShowIcon(isOn);
    PlaceHandle(isOn ? onPosX : -onPosX);
}

void ToggleController::OnFrame() {
    if (switching) Toggle(isOn);
}

void ToggleController::Toggle(bool from) {
    ShowSprites(!from);
    // With one step in each fade and one in `StepHandle`, a frame advances five steps. At speed 1
    // the slide takes about a fifth of a second, and removing a call would slow it.
    Advance(2); // a step for each sprite
    const auto fade = [this](SceneObject& icon, bool in) {
        icon.SetActive(true);
        const float share = Clamp01(Advance());
        icon.GetOrAdd<CanvasGroup>().alpha = in ? share : 1 - share;
    };
    fade(*onIcon, !from);
    fade(*offIcon, from);
    StepHandle(!from);
}

void ToggleController::ShowSprites(bool on) {
    toggleBgImage->sprite = on ? onImage : offImage;
    handle->sprite = on ? onHandle : offHandle;
}

void ToggleController::ShowIcon(bool on) {
    onIcon->SetActive(on);
    offIcon->SetActive(!on);
}

void ToggleController::Nudge(bool on) {
    ShowSprites(on);
    ShowIcon(on);
    StepHandle(on);
}

void ToggleController::StepHandle(bool towardsOn) {
    const float end = towardsOn ? onPosX : -onPosX;
    // With an end of 25, a progress of 0.25 puts the handle at -12.5.
    PlaceHandle(Lerp(-end, end, Advance()));
    if (t <= 1) return;
    // Flag, progress and state are settled before the listeners are called, so one of them can
    // start the next slide.
    switching = false;
    t = 0;
    isOn = !isOn;
    toggleValueChanged(isOn);
    if (callback) callback(isOn);
}

void ToggleController::PlaceHandle(float x) {
    handle->Owner().SetLocalPosition({x, 0, 0});
}

float ToggleController::Advance(int steps) const {
    return t += static_cast<float>(steps) * speed * Time::RealDelta();
}
