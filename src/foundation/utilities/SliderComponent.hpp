#pragma once

#include "engine/core/Signal.hpp"
#include "engine/scene/Component.hpp"

class Slider;

using FloatEvent = Signal<float>;

// Passes on every change of the slider on its object.
class SliderComponent : public Component {
public:
    float GetSliderValue() const;
    void SetSliderValue(float value);

    void Validate() const override;
    void OnFirstFrame() override;

    FloatEvent action;

private:
    Ref<Slider> GetSlider() const;

    FIELDS(SliderComponent, Component)
};
