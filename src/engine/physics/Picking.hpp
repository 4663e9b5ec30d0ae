#pragma once

// For a component beside a collider: hears the primary presses that land on that collider as the main camera sees it.
// Every press ends in one release or one cancel, unless the object is destroyed or switched off first.
class PressReceiver {
public:
    virtual void OnPress() {}
    // Every frame of the press, the first too, moved or not.
    virtual void OnPressHeld() {}
    // Wherever the pointer is by then.
    virtual void OnRelease() {}
    // A pause or a loss of focus cut the press short.
    virtual void OnPressCancelled() {}

protected:
    ~PressReceiver() = default;
};

namespace Picking {
// For the frame loop, once a frame. A press that begins on the UI reaches no collider.
void Dispatch(bool pointerOnUI);
} // namespace Picking
