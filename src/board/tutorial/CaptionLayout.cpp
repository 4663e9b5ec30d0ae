/*
 * Finds room on the screen for a caption box and a pointing hand around a button. `Find` tries the
 * four sides in turn and takes the first where the hand is clear and a box fits, using `BoxOver`
 * for above and below and `BoxBeside` for left and right. The helpers at the end measure objects
 * as screen rectangles for such a search. `AtTop` gives a place that depends on nothing in sight.
 */
#include "board/tutorial/CaptionLayout.hpp"

#include <algorithm>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/widgets/Label.hpp"

namespace {

bool Overlap(const Rect& one, const Rect& other) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Rect Shrunk(const Rect& rect, float by) {
    return {rect.min + by, rect.max - by};
}

} // namespace

std::optional<CaptionLayout::Place> CaptionLayout::Find(const Room& room, const std::function<Rect(Side)>& handAt) {
    // Above or below, the box lies beyond the hand.
    for (const Side side : {Side::Above, Side::Below, Side::Left, Side::Right}) {
        const Rect hand = handAt(side);
        const bool clear = Inside(hand, room.screen) &&
                           std::ranges::none_of(room.inSight, [&](const Rect& part) { return Overlap(hand, part); });
        if (!clear) continue;
        const std::optional<Rect> box = side == Side::Above   ? BoxOver(room, hand, true)
                                        : side == Side::Below ? BoxOver(room, hand, false)
                                                              : BoxBeside(room, side);
        if (box) return Place{side, *box};
    }
    return std::nullopt;
}

std::optional<Rect> CaptionLayout::BoxOver(const Room& room, const Rect& hand, bool above) {
    const Rect screen = Shrunk(room.screen, room.gap);
    // Only the width gives way to a small screen; the height stays, and the final `Inside` test
    // rejects a box that is too tall.
    const Vec2 size{std::min(room.boxSize.x, screen.Size().x), room.boxSize.y};
    const float x = room.screen.Centre().x - size.x / 2;
    Rect box = above ? Rect{{x, std::max(room.lowest, std::max(hand.max.y, room.button.max.y) + room.gap)}, {}}
                     : Rect{{x, std::min(hand.min.y, room.button.min.y) - room.gap - size.y}, {}};
    box.max = box.min + size;
    // Moved on past whatever it would cover, one at a time.
    for (std::size_t moves = 0; moves <= room.inSight.size(); ++moves) {
        const auto covered = std::ranges::find_if(room.inSight, [&](const Rect& part) { return Overlap(box, part); });
        // Every shift goes the same way, so a part once passed is not met again. With two parts in
        // sight, at most two shifts are needed and the third round confirms the place.
        if (covered == room.inSight.end()) return Inside(box, screen) ? std::optional(box) : std::nullopt;
        // Above, a part that ends at 300 with a gap of 10 moves a box from 280 up by 30, to start
        // at 310.
        const float shift = above ? covered->max.y + room.gap - box.min.y : covered->min.y - room.gap - box.max.y;
        box.min.y += shift;
        box.max.y += shift;
    }
    return std::nullopt;
}

Rect CaptionLayout::AtTop(const Room& room) {
    const float middle = room.screen.Centre().x;
    const float top = room.screen.max.y - room.gap;
    return {{middle - room.boxSize.x / 2, top - room.boxSize.y}, {middle + room.boxSize.x / 2, top}};
}

Rect CaptionLayout::OnScreen(const UiRect& rect) {
    const auto corners = rect.WorldCorners();
    Rect bounds{Vec2(corners[0]), Vec2(corners[0])};
    // Takes the extremes of all corners, so a rotated rectangle gets its enclosing upright one.
    for (const Vec3& corner : corners) {
        bounds.min = glm::min(bounds.min, Vec2(corner));
        bounds.max = glm::max(bounds.max, Vec2(corner));
    }
    return bounds;
}

Rect CaptionLayout::SeenPartOf(SceneObject& object) {
    Rect rect = OnScreen(UiRect::Of(object));
    const Label* label = object.Get<Label>();
    if (!label) return rect;
    // The text is taken to be centred and no larger than its rectangle: a text 80 wide in a
    // rectangle of 200 counts as 40 to each side of the centre.
    const Vec2 half = glm::min(label->PreferredSize() * Vec2(object.WorldScale()), rect.Size()) / 2.f;
    return {rect.Centre() - half, rect.Centre() + half};
}

Rect CaptionLayout::Swept(const Rect& rect, Vec2 by) {
    // Covers the rectangle moved by `by` in both directions, whatever its sign: 10 to 20 swept by
    // -5 gives 5 to 25.
    return {glm::min(rect.min + by, rect.min - by), glm::max(rect.max + by, rect.max - by)};
}

std::optional<Rect> CaptionLayout::BoxBeside(const Room& room, Side hand) {
    // The box goes on the side of the button opposite the hand.
    const bool right = hand == Side::Left;
    const Rect screen = Shrunk(room.screen, room.gap);
    const float from = right ? room.button.max.x + room.gap : screen.min.x;
    const float to = right ? screen.max.x : room.button.min.x - room.gap;
    const float width = std::min(room.boxSize.x, to - from);
    if (width < room.narrowest) return std::nullopt;
    // The box keeps next to the button, even where the space is wider than it needs.
    const float left = right ? from : to - width;

    // The band of the screen's height that nothing in sight crosses at the box's width.
    float bottom = screen.min.y;
    float top = screen.max.y;
    const float level = room.button.Centre().y;
    for (const Rect& part : room.inSight) {
        // Parts beside the box's columns cannot touch it at any height.
        if (part.max.x <= left || part.min.x >= left + width) continue;
        // A part across the button's middle height leaves no free band at that level.
        if (part.min.y < level && part.max.y > level) return std::nullopt;
        if (part.Centre().y > level) {
            top = std::min(top, part.min.y - room.gap);
        } else {
            bottom = std::max(bottom, part.max.y + room.gap);
        }
    }
    // A narrower box needs more lines.
    const float height = std::min(room.boxSize.y * room.boxSize.x / width, top - bottom);
    // The height was scaled to keep the area: a box of 400 by 100 squeezed to 250 wide asks for
    // 160. The band may cut that down, but not below the original height.
    if (height < room.boxSize.y) return std::nullopt;
    // Centred on the button as far as the band allows. The height never exceeds the band, so the
    // lower limit of the clamp cannot pass the upper one.
    const float y = std::clamp(level - height / 2, bottom, top - height);
    return Rect{{left, y}, {left + width, y + height}};
}
