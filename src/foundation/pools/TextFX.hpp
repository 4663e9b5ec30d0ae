#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class Label;
class UiRect;

// A text that pops up, floats away and can then be used again.
class TextFX : public Component {
public:
    bool IsAvailable() const { return isAvailable; }
    // `position` is in the parent's anchored coordinates.
    void Show(Vec2 position, const std::string& textContent);

    float moveUpAmount = 100;
    float scaleUpAmount = 1.2f;
    float scaleTweenTime = 0.2f;
    float moveTweenTime = 0.6f;
    float fadeTweenTime = 0.2f;
    Ref<UiRect> rect;
    Ref<Label> text;

private:
    bool isAvailable = true;

    FIELDS(TextFX, Component, moveUpAmount, scaleUpAmount, scaleTweenTime, moveTweenTime, fadeTweenTime, rect, text)
};
