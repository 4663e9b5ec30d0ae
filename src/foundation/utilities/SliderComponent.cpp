/*
 * Relays the slider's changes to `action` from the first frame on. The slider is looked up anew on
 * each call and used without a check, so `Validate` has to refuse an object that lacks one.
 */
#include "foundation/utilities/SliderComponent.hpp"

#include "engine/core/Errors.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Slider.hpp"

float SliderComponent::GetSliderValue() const {
    return GetSlider()->Value();
}

void SliderComponent::SetSliderValue(float value) {
    GetSlider()->SetValue(value);
}

void SliderComponent::Validate() const {
    if (!GetSlider()) throw ContentError("needs a Slider on its object");
}

void SliderComponent::OnFirstFrame() {
    GetSlider()->onValueChanged.Connect(*this, [this](float value) { action(value); });
}

Ref<Slider> SliderComponent::GetSlider() const {
    return Owner().Get<Slider>();
}
