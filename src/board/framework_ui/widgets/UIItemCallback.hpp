#pragma once

#include <functional>

#include "engine/ui/Pointer.hpp"

class SoundClip;

using Callback = std::function<void(SceneObject& uiObj)>;
using CallbackInputDependent = std::function<void(SceneObject& uiObj, int pointerID)>;

// Hands the pointer events of its object to callbacks, whether or not a button there is interactable.
class UIItemCallback final : public PointerHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { Call(enterCB); }
    void OnPointerExit(const PointerEvent&) override { Call(exitCB); }
    void OnPointerDown(const PointerEvent& event) override { Call(downCB, event.id); }
    void OnPointerUp(const PointerEvent& event) override { Call(upCB, event.id); }
    void OnPointerCancel() override { Call(cancelCB); }

    Callback enterCB;
    Callback exitCB;
    CallbackInputDependent downCB;
    CallbackInputDependent upCB;
    Callback cancelCB;

    // Kept for a game that gives its widgets sounds; nothing here plays them.
    bool useCustomClip = false;
    Ref<SoundClip> enterClip;
    Ref<SoundClip> downClip;

private:
    void Call(const auto& callback, auto... pointerID) const {
        if (callback) callback(Owner(), pointerID...);
    }

    FIELDS(UIItemCallback, Component, useCustomClip, enterClip, downClip)
};
