#pragma once

#include "engine/core/Signal.hpp"
#include "engine/ui/Pointer.hpp"

class Image;
class UiRect;

// A value along its rectangle, from left to right. Not interactable, it is a progress bar.
class Slider final : public Control {
public:
    // Raised by the pointer and by `SetValue` alike, when the value really changes.
    Signal<float> onValueChanged;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float Value() const { return value; }
    void SetValue(float newValue);

    void OnEnabled() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrags() const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void ShowValue();

    float value = 0;
    // Both are optional. The image is filled rightwards unless it has a fill of its own; the handle travels across
    // its parent.
    Ref<Image> fillImage;
    Ref<UiRect> handle;

    FIELDS(Slider, Control, minValue, maxValue, wholeNumbers, value, fillImage, handle)
};
