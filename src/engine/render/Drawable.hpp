#pragma once

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class DrawList;

// The place from which something is being drawn. On the overlay it looks along z.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
    bool orthographic = true;

    Vec3 DirectionTo(Vec3 point) const {
        return orthographic ? rotation * Direction::Forward : Normalized(point - position);
    }
};

// Draws unlit triangles while it runs: in the world after the meshes, for the cameras that see its owner's layer, or on
// the overlay above all cameras. Lower sorting orders come first; among equals the farther one, then the one enabled
// first. A subclass that overrides `OnEnabled` or `OnDisabled` calls these too.
class Drawable : public Component {
public:
    static std::vector<Drawable*> Running();

    // On the overlay, world x and y are screen pixels.
    virtual bool IsOverlay() const { return false; }
    // The list starts with no transform, alpha blending and this object's `onTop`. Drawing changes nothing in the
    // scene.
    virtual void Draw(DrawList& list, const Viewpoint& view) = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    int sortingOrder = 0;
    bool onTop = false;

private:
    LiveLink drawLink;

    FIELDS(Drawable, Component, sortingOrder, onTop)
};
