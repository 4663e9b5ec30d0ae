/*
 * Keeps a value within its limits and shows it through a fill image and a handle, whether it comes
 * from code or from the pointer.
 */
#include "engine/ui/widgets/Slider.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/widgets/Image.hpp"

void Slider::SetValue(float newValue) {
    if (wholeNumbers) newValue = RoundHalfEven(newValue);
    // With crossed limits this gives `minValue`, where `std::clamp` would be undefined.
    newValue = std::max(minValue, std::min(newValue, maxValue));
    if (newValue == value) return;
    value = newValue;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const SceneObject& track = handle ? *handle->Owner().Parent() : Owner();
    const Rect bounds = UiRect::BoundsAt(&track);
    if (bounds.Size().x <= 0) return;
    const float x = track.InverseTransformPoint({event.position, 0}).x;
    // On a track from -100 to 100, x = 50 is three quarters along, so limits of 0 and 10 give 7.5.
    SetValue(Lerp(minValue, maxValue, (x - bounds.min.x) / bounds.Size().x));
}

void Slider::ShowValue() {
    const float fraction = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
    if (fillImage) {
        if (fillImage->fill == Fill::None) fillImage->fill = Fill::Rightwards;
        fillImage->fillAmount = fraction;
    }
    if (handle) handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}
