/*
 * Keeps an on or off state that each click reverses. A click tells the callback first and then
 * updates the state and picture, while `SetOnOff` does the latter alone.
 */
#include "shell/widgets/ToggleButton.hpp"

#include "engine/core/Errors.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"

void ToggleButton::SetUpCallback(std::function<void(bool)> value) {
    callback = std::move(value);
    Signal<>& onClick = Owner().Get<Button>()->onClick;
    // Without this, a second setup would make one click switch twice.
    onClick.DisconnectAll();
    onClick.Connect(*this, [this] { OnButtonClick(!isOn); });
}

void ToggleButton::SetOnOff(bool on) {
    isOn = on;
    displayImage->sprite = on ? spriteOn : spriteOff;
}

void ToggleButton::OnButtonClick(bool on) {
    // The callback still sees the old value in `IsOn`, and the clicked value overrides one that it
    // sets.
    if (callback) callback(on);
    SetOnOff(on);
}

void ToggleButton::Validate() const {
    if (!Owner().Get<Button>()) throw ContentError("a ToggleButton needs a Button on its object");
}
