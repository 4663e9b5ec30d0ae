/*
 * Fits a picture of fixed shape into the window and maps window points to its pixels.
 */
#include "engine/desktop/Letterbox.hpp"

#include <glm/common.hpp>

glm::ivec2 Letterbox::PictureSize() const {
    const Vec2 room = windowPixels;
    // A window of 1000 by 1600 at aspect 0.5625 gives min(1000, 900) by min(1600, 1778), so 900 by
    // 1600.
    return glm::max(glm::round(glm::min(room, Vec2(room.y * aspect, room.x / aspect))), 1.f);
}

Vec2 Letterbox::ToPicture(Vec2 windowPoint) const {
    const Vec2 pixel = windowPoint / Vec2(glm::max(windowPoints, 1)) * Vec2(windowPixels);
    return Vec2(pixel.x, static_cast<float>(windowPixels.y) - pixel.y) - Vec2((windowPixels - PictureSize()) / 2);
}
