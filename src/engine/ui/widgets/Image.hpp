#pragma once

#include <vector>

#include "engine/ui/UiElement.hpp"

class Camera;

// Which way a partly filled image grows. The two turning ones start at the top.
enum class Fill { None, Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };
ENUM_NAMES(Fill, None, Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise)

// A sprite, or with none a plain colour, over its rectangle.
class Image final : public Graphic {
public:
    Ref<Sprite> sprite;
    // The sprite's rim, in its own units, that keeps its size while the middle stretches: left, bottom, right, top.
    // One number serves for all four, two for the sides and the ends.
    std::vector<float> slice;
    // Canvas units per sprite unit of the rim.
    float sliceScale = 1;
    bool keepAspect = false;
    Fill fill = Fill::None;
    // Counts as clamped to [0, 1].
    float fillAmount = 1;

    void Paint(UiPainter& painter, const UiScope& scope) const override;
    void Validate() const override;

    FIELDS(Image, Graphic, sprite, slice, sliceScale, keepAspect, fill, fillAmount)
};

// What a camera sees, over its rectangle.
class CameraImage final : public Graphic {
public:
    Ref<Camera> camera;

    void Paint(UiPainter& painter, const UiScope& scope) const override;

    FIELDS(CameraImage, Graphic, camera)
};
