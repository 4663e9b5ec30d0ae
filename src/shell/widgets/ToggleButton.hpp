#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

class Image;
class Sprite;

// Makes the button on its object a switch with a picture for each state.
class ToggleButton final : public Component {
public:
    // Takes the button over: its other listeners are dropped.
    void SetUpCallback(std::function<void(bool isOn)> value);
    bool IsOn() const { return isOn; }
    // Without calling back.
    void SetOnOff(bool on);
    void OnButtonClick(bool on);

    void Validate() const override;

private:
    Ref<Image> displayImage;
    Ref<Sprite> spriteOn;
    Ref<Sprite> spriteOff;
    bool isOn = false;
    std::function<void(bool)> callback;

    FIELDS(ToggleButton, Component, displayImage, spriteOn, spriteOff)
};
