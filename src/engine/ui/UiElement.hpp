#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class DrawList;
class Sprite;

// What holds for one object of a canvas and, unless changed again, for everything below it.
struct UiScope {
    Mat4 toWorld{1};
    // The nearest rectangle at or above the object. An object without one of its own fills it.
    Rect bounds;
    Color tint;
    // Replaces the sprite of an image on this object alone.
    const Sprite* sprite = nullptr;
    // To `bounds`, from this object down.
    bool clips = false;
    bool blocksPointer = true;
    // False on the walk that looks for what is under the pointer.
    bool drawing = false;
};

// A component that a canvas meets as it walks its objects, parents first, to draw them or to find the one under the
// pointer. Nothing is kept between walks, so a canvas that is not drawn costs nothing.
class UiElement : public Component {
public:
    // Runs for all of an object's enabled elements before any of them is painted.
    virtual void Adjust(UiScope& /*scope*/) const {}
    virtual void Paint(DrawList& /*list*/, const UiScope& /*scope*/) const {}
    // Whether the object's rectangle stops the pointer.
    virtual bool BlocksPointer() const { return false; }
};

// An element that shows something in a colour.
class Graphic : public UiElement {
public:
    Color color;
    bool blocksPointer = true;

    bool BlocksPointer() const override { return blocksPointer; }

    FIELDS(Graphic, Component, color, blocksPointer)
};
