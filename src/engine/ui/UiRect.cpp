/*
 * Works out a rectangle's bounds and local position from its anchors, size, pivot and parent.
 * Placement is lazy at first: the readers call `Place`, which does nothing once `placed` is set.
 * After that the setters call `PlaceIn` directly, and it passes changed bounds down through
 * `PlaceChildren`. The results are mutable, so const readers can trigger the first placement.
 */
#include "engine/ui/UiRect.hpp"

#include "engine/scene/SceneObject.hpp"

Rect AnchorSpan(Anchor anchor) {
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    switch (anchor) {
        case Anchor::Auto:
        case Anchor::Centre: break;
        case Anchor::Top: return point(0.5f, 1);
        case Anchor::Bottom: return point(0.5f, 0);
        case Anchor::Left: return point(0, 0.5f);
        case Anchor::Right: return point(1, 0.5f);
        case Anchor::TopLeft: return point(0, 1);
        case Anchor::TopRight: return point(1, 1);
        case Anchor::BottomLeft: return point(0, 0);
        case Anchor::BottomRight: return point(1, 0);
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::TopEdge: return {{0, 1}, {1, 1}};
        case Anchor::BottomEdge: return {{0, 0}, {1, 0}};
        case Anchor::LeftEdge: return {{0, 0}, {0, 1}};
        case Anchor::RightEdge: return {{1, 0}, {1, 1}};
        case Anchor::Row: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::Column: return {{0.5f, 0}, {0.5f, 1}};
    }
    return point(0.5f, 0.5f);
}

UiRect& UiRect::Of(SceneObject& object) {
    return object.GetOrAdd<UiRect>();
}

Vec2 UiRect::AnchoredPosition() const {
    Place();
    // An authored position that hasn't been used up by placing is the answer as it stands;
    // otherwise it follows from the local position.
    return position.value_or(Vec2(Owner().LocalPosition()) - anchorPoint);
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    Place();
    position.reset();
    Owner().SetLocalPosition({anchorPoint + value, Owner().LocalPosition().z});
}

void UiRect::SetSize(Vec2 value) {
    if (value == Size()) return;
    // `Auto` is settled before the size changes, because its meaning depends on the size. A
    // filling rectangle cut from 400 to 100 stores -300; still on `Auto`, that would turn it into
    // `Centre` with an extent of -300.
    if (anchor == Anchor::Auto) anchor = size == Vec2{} ? Anchor::Fill : Anchor::Centre;
    const Rect parent = BoundsAt(Owner().Parent());
    size = value - Span().Size() * parent.Size();
    PlaceIn(parent);
}

Vec2 UiRect::Pivot() const {
    // By default a rectangle hangs by the matching point of its own: `TopLeft` gives the pivot (0,
    // 1), and `TopEdge` gives (0.5, 1).
    return pivot.value_or(AnchorSpan(anchor).Centre());
}

void UiRect::SetPivot(Vec2 value) {
    // Records the old anchor point first, so that `PlaceIn` can shift the local position by the
    // difference and keep the anchored one.
    Place();
    pivot = value;
    PlaceIn(BoundsAt(Owner().Parent()));
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Place();
    anchorMin = min;
    anchorMax = max;
    PlaceIn(BoundsAt(Owner().Parent()));
}

Rect UiRect::BoundsAt(const SceneObject* object) {
    const UiRect* rect = object ? object->GetInParents<UiRect>() : nullptr;
    return rect ? rect->Bounds() : Rect{};
}

Rect UiRect::Bounds() const {
    Place();
    return bounds;
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect rect = Bounds();
    const auto world = [this](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    return {world(rect.min.x, rect.min.y), world(rect.min.x, rect.max.y), world(rect.max.x, rect.max.y),
            world(rect.max.x, rect.min.y)};
}

Vec3 UiRect::WorldCentre() const {
    const Vec2 centre = Bounds().Centre();
    return Owner().TransformPoint({centre, 0});
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    Place();
    return Owner().InverseTransformPoint({screenPoint, 0});
}

void UiRect::OnCreated() {
    Place();
}

void UiRect::OnParentChanged() {
    // Re-parenting has settled the local position, so it is the anchored position that gives way.
    placed = false;
    Place();
}

void UiRect::Adjust(UiScope& scope) const {
    scope.bounds = Bounds();
    scope.clips |= clip;
}

Rect UiRect::Span() const {
    const Rect span = AnchorSpan(anchor == Anchor::Auto && size == Vec2{} ? Anchor::Fill : anchor);
    return {anchorMin.value_or(span.min), anchorMax.value_or(span.max)};
}

void UiRect::Place() const {
    // A dormant object never becomes `placed`, so its bounds are worked out anew at each read.
    if (!placed) PlaceIn(BoundsAt(Owner().Parent()));
}

void UiRect::PlaceIn(const Rect& parent) const {
    const Rect span = Span();
    // Filling a parent 400 wide with a size of -20 gives 380, and a centred pivot then puts the
    // bounds at -190 to 190.
    const Vec2 extent = span.Size() * parent.Size() + size;
    const Rect newBounds{-Pivot() * extent, (1.f - Pivot()) * extent};
    const bool changed = !placed || newBounds != bounds;
    bounds = newBounds;
    // A template can be measured, but keeps its authored position for the parents of its instances.
    if (Owner().IsDormant()) return;

    const Vec2 newAnchorPoint = parent.min + (span.min + span.Size() * Pivot()) * parent.Size();
    Vec2 local = Owner().LocalPosition();
    if (placed) {
        // Shifting by the anchor point's movement, rather than setting the position afresh, keeps
        // moves made directly on the object.
        local += newAnchorPoint - anchorPoint;
    } else if (position && local == Vec2{}) {
        local = newAnchorPoint + *position;
    }
    Owner().SetLocalPosition({local, Owner().LocalPosition().z});
    anchorPoint = newAnchorPoint;
    position.reset();
    placed = true;
    // Children are measured from this pivot, so a mere move needs no visit to them. The first
    // placement always goes down, which reaches children that were there before this rectangle was
    // added.
    if (changed) PlaceChildren(Owner(), bounds);
}

void UiRect::PlaceChildren(const SceneObject& object, const Rect& bounds) {
    for (const SceneObject* child : object.Children()) {
        if (const UiRect* rect = child->Get<UiRect>()) {
            rect->PlaceIn(bounds);
        } else {
            // An object without a rectangle passes its parent's bounds on, in agreement with
            // `BoundsAt`.
            PlaceChildren(*child, bounds);
        }
    }
}
