#pragma once

#include <algorithm>
#include <span>

#include "engine/core/Math.hpp"

inline Rect BoundsOf(std::span<const Vec2> points) {
    Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2& point : points) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

// Whether a convex polygon, which may be turned, and a rectangle share some of their inside: shapes that only touch do
// not overlap. Separating axes: the rectangle's two, then one across each edge of the polygon.
inline bool Overlap(std::span<const Vec2> polygon, const Rect& rect) {
    const Rect box = BoundsOf(polygon);
    if (box.min.x >= rect.max.x || box.max.x <= rect.min.x || box.min.y >= rect.max.y || box.max.y <= rect.min.y) {
        return false;
    }
    const Vec2 corners[] = {rect.min, Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}};
    const std::size_t count = polygon.size();
    for (std::size_t edge = 0; edge < count; ++edge) {
        const Vec2 from = polygon[edge];
        const Vec2 along = polygon[(edge + 1) % count] - from;
        const Vec2 normal{-along.y, along.x};
        // Any other corner of a convex polygon lies on its inner side.
        const float inside = glm::dot(polygon[(edge + 2) % count] - from, normal);
        const auto outside = [&](const Vec2& corner) { return glm::dot(corner - from, normal) * inside <= 0; };
        if (std::ranges::all_of(corners, outside)) return false;
    }
    return true;
}
