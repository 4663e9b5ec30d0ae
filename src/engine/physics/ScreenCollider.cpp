/*
 * Tests screen points in the owner's own units, so the rectangle turns and scales with it.
 */
#include "engine/physics/ScreenCollider.hpp"

#include "engine/scene/SceneObject.hpp"

bool ScreenCollider::Contains(Vec2 screenPoint) const {
    const Vec3 scale = Owner().WorldScale();
    // A scale of zero cannot be undone by the inverse transform.
    if (!IsRunning() || scale.x == 0 || scale.y == 0) return false;
    const Rect area{centre - size * 0.5f, centre + size * 0.5f};
    return area.Contains(Vec2(Owner().InverseTransformPoint({screenPoint, 0})));
}

Vec2 ScreenCollider::ScreenCentre() const {
    return Vec2(Owner().TransformPoint({centre, 0}));
}
