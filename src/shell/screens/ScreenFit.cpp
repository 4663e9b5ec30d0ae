/*
 * Corrects the height of interface objects for the display or for an advertising banner. One group
 * of functions matches the aspect ratio and pixel height against fixed entries and leaves the
 * object alone when none fits. The other moves a rectangle relative to where it stands, by the
 * banner's fixed shift or by the measured distance between a corner and the screen's edge.
 */
#include "shell/screens/ScreenFit.hpp"

#include "engine/device/Screen.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiRect.hpp"
#include "foundation/startup/AdjustCamera.hpp"
#include "level_flow/BannerRoom.hpp"

namespace {

constexpr int BottomLeft = 0;
constexpr int TopLeft = 1;

// Both aspect bounds are inclusive. Without a height, the screen's height is compared with itself,
// so every height matches.
struct Display {
    float minAspect;
    float maxAspect;
    std::optional<int> height;

    bool IsCurrent() const {
        const float aspect = AdjustCamera::Aspect();
        return aspect >= minAspect && aspect <= maxAspect && height.value_or(Screen::Height()) == Screen::Height();
    }
};

// The margin absorbs float rounding: 1.33 accepts 1.329 to 1.331.
constexpr Display Near(float aspect, std::optional<int> height = {}) {
    return {aspect - 0.001f, aspect + 0.001f, height};
}
constexpr Display Tall(std::optional<int> height = {}) {
    return {2.16f, 2.17f, height};
}
constexpr Display Phone1334 = Near(1.78f, 1334);
constexpr Display Phone1136 = Near(1.77f, 1136);

// The first match wins.
constexpr std::pair<Display, float> BottomBarPlaces[] = {
    {Near(1.33f), -778},      {Near(1.44f), -840},      {Tall(2338), -1174},      {Tall(2436), -1176.28f},
    {Tall(2532), -1183.615f}, {Tall(2688), -1195.696f}, {Tall(2778), -1196.318f}, {Tall(), -1122.696f},
    {Phone1334, -886.48f},    {Phone1136, -856.5f},
};

// In canvas units, from a height on the screen in pixels up to that corner of the rectangle.
float CornerAbove(float screenY, const UiRect& rect, int corner) {
    // The difference is in pixels, and dividing by the object's scale turns it into canvas units:
    // 100 pixels at a scale of 2 are 50 units. A corner below `screenY` gives a negative result.
    return (rect.WorldCorners()[corner].y - screenY) / rect.Owner().WorldScale().y;
}

void Raise(UiRect& rect, float units) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{0, units});
}

} // namespace

std::optional<float> ScreenFit::TopBarY() {
    return Tall().IsCurrent() ? std::optional(1076.696f) : std::nullopt;
}

// The tall entry without a height stands behind those with one, so it catches just the remaining
// heights: a tall display of 2436 pixels gets -1176.28, one of 2400 gets -1122.696.
std::optional<float> ScreenFit::BottomBarY() {
    for (const auto& [display, y] : BottomBarPlaces) {
        if (display.IsCurrent()) return y;
    }
    return std::nullopt;
}

void ScreenFit::PlaceAt(SceneObject& object, std::optional<float> y) {
    if (y) object.SetLocalPosition({0, *y, 0});
}

void ScreenFit::PlaceOnSmallPhones(SceneObject& holder, float yAt1334, float yAt1136) {
    if (Phone1334.IsCurrent()) PlaceAt(holder, yAt1334);
    if (Phone1136.IsCurrent()) PlaceAt(holder, yAt1136);
}

// Moves from the current position, so a repeated call adds another shift.
void ScreenFit::ShiftForSegment(SceneObject& object) {
    Raise(UiRect::Of(object), -BannerRoom::Shift());
}

void ScreenFit::HangFromBanner(UiRect& rect) {
    // A corner 30 units below the top edge measures -30, so the move is 30 minus the banner's
    // height, which leaves the corner exactly that height below the edge.
    if (BannerRoom::IsTakenAtTop()) Raise(rect, -BannerRoom::Height - CornerAbove(Screen::Size().y, rect, TopLeft));
}

void ScreenFit::KeepAboveBanner(UiRect& rect) {
    const float clearance = BannerRoom::IsTakenAtBottom() ? BannerRoom::Height : 0;
    // With a clearance of 100, a corner at 40 rises by 60. One at 120 would give -20, which the
    // maximum turns into 0, so the rectangle is never lowered.
    Raise(rect, std::max(clearance - CornerAbove(0, rect, BottomLeft), 0.f));
}
