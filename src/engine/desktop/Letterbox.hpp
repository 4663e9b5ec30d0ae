#pragma once

#include "engine/core/Math.hpp"

// The largest picture of a given shape in the middle of a window.
struct Letterbox {
    float aspect = 1; // width over height
    glm::ivec2 windowPoints;
    glm::ivec2 windowPixels;

    glm::ivec2 PictureSize() const;
    // From the window's points, counted from its top left, to the picture's pixels, counted from its bottom left.
    Vec2 ToPicture(Vec2 windowPoint) const;
};
