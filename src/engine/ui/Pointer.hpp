#pragma once

#include "engine/core/Math.hpp"
#include "engine/ui/UiElement.hpp"

struct PointerEvent {
    static constexpr int Mouse = -1;

    Vec2 position;  // screen pixels
    int id = Mouse; // or a finger's
};

// A component that hears the pointer. A press goes to the handlers of the nearest object that has any, at or above
// the element that was hit; enter and exit reach those of its ancestors too.
class PointerHandler : public UiElement {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the release, when that is over the object that took the press.
    virtual void OnPointerClick(const PointerEvent&) {}
    // In place of the release: the press was cut short, or became an ancestor's drag.
    virtual void OnPointerCancel() {}

    // The nearest handler that says so gets a press that moves, and the wheel.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    // Also when the press is cut short.
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}
};

// A handler that stops the pointer over its whole rectangle and can be switched off.
class Control : public PointerHandler {
public:
    bool interactable = true;

    // False too below a `CanvasGroup` that is not interactable.
    bool IsInteractable() const;
    bool BlocksPointer() const override { return true; }

    FIELDS(Control, Component, interactable)
};

namespace UiPointer {
// The topmost object that stops the pointer at a screen point, or null.
SceneObject* HitTest(Vec2 screenPoint);
// The object whose handlers would get a press there, or null.
SceneObject* PressTarget(Vec2 screenPoint);
// Whether the mouse, or the finger with that id, is over the interface in this frame.
bool IsOverUi(int pointerId = PointerEvent::Mouse);

// For the frame loop, under an overlay too; before the colliders hear of the pointer.
void Dispatch();
} // namespace UiPointer
