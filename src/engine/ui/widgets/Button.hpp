#pragma once

#include "engine/core/Signal.hpp"
#include "engine/ui/Pointer.hpp"

// Its looks apply to everything on and below its object, and only to the picture: no transform is changed.
class Button final : public Control {
public:
    Signal<> onClick;

    float pressedScale = 0.94f;
    Color pressedColor{0.88f, 0.88f, 0.88f};
    Color disabledColor{0.62f, 0.62f, 0.66f};
    // Shown by the object's own image while the button is not interactable.
    Ref<Sprite> disabledSprite;

    // Raises `onClick` whatever state the button is in.
    void Click() { onClick(); }
    bool IsPressed() const { return held && hovered; }

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerCancel() override;
    void OnDisabled() override;
    void Adjust(UiScope& scope) const override;

private:
    void SetState(bool isHeld, bool isHovered);
    // 0 at rest, 1 fully pressed.
    float Depth() const;

    double changedAt = 0;
    float depthAtChange = 0;
    bool held = false;
    bool hovered = false;

    FIELDS(Button, Control, pressedScale, pressedColor, disabledColor, disabledSprite)
};
