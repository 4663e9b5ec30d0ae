#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

// A rectangle on the screen. Put it on an object of an overlay canvas: it is given in that object's units, so it
// follows the object's place and scale at any screen size.
class ScreenCollider final : public Component {
public:
    Vec2 centre;
    Vec2 size{100, 100};

    // False while it is not running.
    bool Contains(Vec2 screenPoint) const;
    Vec2 ScreenCentre() const;

    FIELDS(ScreenCollider, Component, centre, size)
};
