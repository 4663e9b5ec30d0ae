/*
 * Moves a content rectangle behind a clipping view. Drags, the wheel and flings all end in
 * `SetOffset`, which clamps, so the content cannot leave its range. During a drag `OnDrag` moves
 * the content and sums the distance, from which `OnFrame` works out the speed that carries on
 * after release.
 */
#include "engine/ui/widgets/ScrollView.hpp"

#include <cmath>

#include "engine/core/Errors.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiRect.hpp"

namespace {

constexpr float SpeedKeptPerSecond = 0.05f;
constexpr float RestingSpeed = 10;
constexpr float UnitsPerNotch = 140;
// The speed of a fling is the pointer's over about this long, which evens out uneven input.
constexpr float FlingMemorySeconds = 0.05f;

Vec2 TopLeft(const Rect& rect) {
    return {rect.min.x, rect.max.y};
}

} // namespace

float ScrollView::Offset() const {
    const Vec2 corner = TopLeft(content->Bounds());
    // Content whose top lies 30 above the view's top gives 30. The local position counts as one in
    // the view's space, so the content has to be the view's direct child.
    return Along(Vec2(content->Owner().LocalPosition()) + corner - TopLeft(View()));
}

void ScrollView::SetOffset(float offset) {
    const float change = std::clamp(offset, 0.f, MaxOffset()) - Offset();
    // Moves by the difference, so the content's anchors do not matter.
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = content->Size() - View().Size();
    return std::max(0.f, horizontal ? excess.x : excess.y);
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (dragging) {
        // With 8 units dragged in 0.01 seconds, the speed goes a fifth of the way towards 800.
        if (seconds > 0) velocity = Lerp(velocity, dragged / seconds, seconds / FlingMemorySeconds);
        dragged = 0;
    } else if (velocity != 0) {
        // A press stops a fling, also one that goes to a button inside.
        if (Input::WasPressed()) velocity = 0;
        SetOffset(Offset() + velocity * seconds);
        // The power makes the slowdown independent of the frame rate: 1000 falls to 50 after one
        // second, however many frames that takes.
        velocity *= std::pow(SpeedKeptPerSecond, seconds);
        if (std::abs(velocity) < RestingSpeed) velocity = 0;
    }
}

void ScrollView::OnDisabled() {
    velocity = 0;
    dragging = false;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    // Measured in the view's space, since the content itself moves during the drag.
    dragPoint = Along(Owner().InverseTransformPoint({event.position, 0}));
    velocity = dragged = 0;
    dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float point = Along(Owner().InverseTransformPoint({event.position, 0}));
    const float change = point - std::exchange(dragPoint, point);
    // Summed, as several drag events may arrive before the next `OnFrame`.
    dragged += change;
    SetOffset(Offset() + change);
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
    SetOffset(Offset() - notches * UnitsPerNotch);
}

void ScrollView::Adjust(UiScope& scope) const {
    scope.clips = true;
}

void ScrollView::Validate() const {
    if (!content) throw ContentError("a scroll view needs content");
}

Rect ScrollView::View() const {
    return UiRect::BoundsAt(&Owner());
}
