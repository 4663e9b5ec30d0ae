#pragma once

#include "engine/ui/UiElement.hpp"

class Camera;

// Which way a partly filled image grows. The two turning ones start at the top.
enum class Fill { None, Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };
ENUM_NAMES(Fill, None, Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise)

// A sprite, or with none a plain colour, over its rectangle. A sprite that has a border is sliced, unless it keeps
// its aspect or is filled by turning.
class Image final : public Graphic {
public:
    Ref<Sprite> sprite;
    // Canvas units per pixel of the border.
    float sliceScale = 1;
    bool keepAspect = false;
    Fill fill = Fill::None;
    // Counts as clamped to [0, 1].
    float fillAmount = 1;

    void Paint(DrawList& list, const UiScope& scope) const override;

    FIELDS(Image, Graphic, sprite, sliceScale, keepAspect, fill, fillAmount)
};

// What a camera sees, over its rectangle.
class CameraImage final : public Graphic {
public:
    Ref<Camera> camera;

    void Paint(DrawList& list, const UiScope& scope) const override;

    FIELDS(CameraImage, Graphic, camera)
};
