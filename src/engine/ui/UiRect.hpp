#pragma once

#include <array>
#include <optional>

#include "engine/ui/UiElement.hpp"

// Where in its parent a rectangle hangs. The edges, rows and columns stretch along the parent.
// `Auto` is `Centre` for a rectangle with a size, else `Fill`.
enum class Anchor {
    Auto,
    Centre,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Row,
    Column
};
ENUM_NAMES(Anchor, Auto, Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Fill, TopEdge,
           BottomEdge, LeftEdge, RightEdge, Row, Column)

// The anchor's span as fractions of the parent, y up.
Rect AnchorSpan(Anchor anchor);

// The rectangle of an interface object, y up. The object's local position is its pivot measured from the parent's
// pivot; the anchored position is the same point measured from the anchors. Either may be set and the other follows.
// A change of size reaches all descendants at once, so nothing is left to do per frame.
class UiRect final : public UiElement {
public:
    // Hides, and keeps the pointer from, whatever lies outside it below. Overlay canvases only.
    bool clip = false;

    // The object's rectangle; one that fills the parent is added if it has none.
    static UiRect& Of(SceneObject& object);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    Vec2 Size() const { return Bounds().Size(); }
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // Both setters keep the anchored position.
    Vec2 Pivot() const;
    void SetPivot(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);

    // The bounds of the nearest rectangle at or above an object; empty when there is none.
    static Rect BoundsAt(const SceneObject* object);
    // In its own space, whose origin is the pivot.
    Rect Bounds() const;
    // Bottom left, top left, top right, bottom right. On an overlay canvas, world space is screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCentre() const;
    // For overlay canvases.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return Bounds().Contains(ScreenToLocal(screenPoint)); }

    void OnCreated() override;
    void OnParentChanged() override;
    void Adjust(UiScope& scope) const override;

private:
    Rect Span() const;
    void Place() const;
    void PlaceIn(const Rect& parent) const;
    static void PlaceChildren(const SceneObject& object, const Rect& bounds);

    Anchor anchor = Anchor::Auto;
    // These three override what `anchor` implies.
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    std::optional<Vec2> pivot;
    // Added to the span of the anchors.
    Vec2 size;
    // The anchored position as authored. Placing turns it into the local position, which alone counts from then on.
    mutable std::optional<Vec2> position = Vec2{};

    mutable Rect bounds;
    mutable Vec2 anchorPoint; // in the parent's space
    mutable bool placed = false;

    FIELDS(UiRect, Component, anchor, anchorMin, anchorMax, pivot, size, position, clip)
};
