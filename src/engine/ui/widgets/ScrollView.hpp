#pragma once

#include "engine/ui/Pointer.hpp"

class UiRect;

// Shows, clipped to its rectangle, a part of a larger child that is dragged, flung or moved by the wheel.
// It runs on real time.
class ScrollView final : public Control {
public:
    // How far the content is scrolled from its top, or from its left when horizontal. The setter clamps.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;

    void OnFrame() override;
    void OnDisabled() override;
    bool TakesDrags() const override { return IsInteractable(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd() override { dragging = false; }
    void OnWheel(float notches) override;
    void Adjust(UiScope& scope) const override;
    void Validate() const override;

private:
    // A distance in the view's space, measured the way the offset grows.
    float Along(Vec2 distance) const { return horizontal ? -distance.x : distance.y; }
    Rect View() const;

    Ref<UiRect> content;
    bool horizontal = false;

    float dragPoint = 0;
    float dragged = 0; // in this frame
    float velocity = 0;
    bool dragging = false;

    FIELDS(ScrollView, Control, content, horizontal)
};
