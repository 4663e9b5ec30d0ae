#pragma once

#include "engine/ui/UiRect.hpp"

// While enabled, places its object's active children that have a rectangle, in sibling order. Children being
// destroyed take no room. Disabling it leaves everything where it stands.
class Layout : public Component {
public:
    Vec2 spacing;
    Vec2 padding;
    // Where the children stand, as a block, in the rectangle.
    Anchor align = Anchor::Centre;
    // Sizes the rectangle to hold the children: a row's width, a column's or a grid's height.
    bool fit = false;

    // Now, rather than before the end-of-frame routines.
    void Apply();
    // For the frame loop: fits the canvases to the screen and applies every enabled layout.
    static void ApplyAll();

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void Arrange(UiRect& rect) = 0;
    void ArrangeLine(UiRect& rect, int axis) const;
    // The bottom left corner of something of that size, aligned inside the padding.
    Vec2 Aligned(const UiRect& rect, Vec2 size) const;

private:
    LiveLink link;

    FIELDS(Layout, Component, spacing, padding, align, fit)
};

// Left to right; the children keep their sizes.
class RowLayout final : public Layout {
    void Arrange(UiRect& rect) override { ArrangeLine(rect, 0); }

    FIELDS(RowLayout, Layout)
};

// Top to bottom; the children keep their sizes.
class ColumnLayout final : public Layout {
    void Arrange(UiRect& rect) override { ArrangeLine(rect, 1); }

    FIELDS(ColumnLayout, Layout)
};

// Row by row from the top; the children take the cell's size.
class GridLayout final : public Layout {
public:
    Vec2 cellSize{100, 100};
    // 0 means as many as fit.
    int columns = 0;

private:
    void Arrange(UiRect& rect) override;

    FIELDS(GridLayout, Layout, cellSize, columns)
};
