/*
 * Paints a graphic into the frame's draw list from the bounds, tint and sprite of its scope.
 * Straight fills become one quad or sliced sprite over part of the rectangle, while turning fills
 * become a fan of triangles. Nothing is kept between paints, so changed fields show at the next
 * one.
 */
#include "engine/ui/widgets/Image.hpp"

#include <array>
#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Sprite.hpp"

namespace {

Rect FitInside(const Rect& rect, Vec2 shape) {
    // The smaller ratio wins: a 50x50 shape in a 200x100 rectangle has ratios 4 and 2, so it
    // becomes 100x100 about the centre.
    const Vec2 ratio = rect.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.f;
    return {rect.Centre() - half, rect.Centre() + half};
}

bool HasBorder(const Sprite& sprite) {
    const Sprite::Border border = sprite.SliceBorder();
    return border.left + border.bottom + border.right + border.top > 0;
}

// As fractions of the whole.
Rect FilledPart(Fill fill, float amount) {
    switch (fill) {
        case Fill::Rightwards: return {{0, 0}, {amount, 1}};
        case Fill::Leftwards: return {{1 - amount, 0}, {1, 1}};
        case Fill::Upwards: return {{0, 0}, {1, amount}};
        case Fill::Downwards: return {{0, 1 - amount}, {1, 1}};
        default: return DrawList::WholeSprite;
    }
}

// A fan around the centre, one triangle for each eighth of a turn, so that none reaches round a corner.
void AddSector(DrawList& list, const Rect& rect, const Sprite* sprite, Color color, float turns) {
    const auto vertex = [&](Vec2 uv) { return DrawVertex{{rect.min + uv * rect.Size(), 0}, uv, color}; };
    const auto onEdge = [&](float eighths) {
        const float angle = std::copysign(eighths, turns) * Pi / 4;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the direction out to the square's edge: one
        // eighth clockwise gives (1, 1), the top right corner.
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // An amount of 0.3125 gives 2.5, so two whole triangles and a half one.
    const float end = std::abs(turns) * 8;
    for (int eighth = 0; static_cast<float>(eighth) < end; ++eighth) {
        const auto from = static_cast<float>(eighth);
        list.AddTriangles(std::array{vertex(Vec2(0.5f)), onEdge(from), onEdge(std::min(from + 1, end))}, sprite);
    }
}

} // namespace

void Image::Paint(DrawList& list, const UiScope& scope) const {
    const Color tinted = color * scope.tint;
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    // Written as a negation so that a NaN amount is not drawn either.
    if (tinted.a <= 0 || !(amount > 0)) return;

    const Sprite* shown = scope.sprite ? scope.sprite : sprite.Get();
    const Rect rect = keepAspect && shown ? FitInside(scope.bounds, shown->Size()) : scope.bounds;
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        AddSector(list, rect, shown, tinted, fill == Fill::Clockwise ? amount : -amount);
        return;
    }

    // The same fractions cut the rectangle and the sprite, so a fill uncovers the picture without
    // squeezing it. Leftwards at 0.25 over x 0 to 200 draws 150 to 200 with the sprite's right
    // quarter.
    const Rect part = FilledPart(fill, amount);
    const Rect filled{rect.min + part.min * rect.Size(), rect.min + part.max * rect.Size()};
    if (shown && !keepAspect && HasBorder(*shown)) {
        list.AddSliced(filled, shown, tinted, sliceScale);
    } else {
        list.AddQuad(filled, shown, tinted, part);
    }
}

void CameraImage::Paint(DrawList& list, const UiScope& scope) const {
    if (camera) list.AddPicture(scope.bounds, *camera, color * scope.tint);
}
