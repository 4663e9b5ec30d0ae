/*
 * Works out world values by walking the chain of bases, and converts the pose when the base
 * changes.
 */
#include "engine/scene/Transform.hpp"

namespace {

Vec3 Unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

} // namespace

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 towards = Normalized(point - Position());
    if (towards != Vec3{}) SetRotation(LookRotation(towards, up));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    for (const Transform* step = this; step; step = step->base) {
        local = step->localPosition + step->localRotation * (step->localScale * local);
    }
    return local;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undone from the root inwards, and at each level in the reverse order of TransformPoint:
    // position, rotation, scale.
    const Vec3 inParent = base ? base->InverseTransformPoint(world) : world;
    return Unscaled(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void Transform::SetBase(const Transform* parent, bool keepWorldPose) {
    if (!keepWorldPose) {
        base = parent;
        return;
    }
    // Read while the old base still applies; after the switch these calls would answer for the new
    // one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    base = parent;
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a base of 2 gives 3.
    localScale = base ? Unscaled(scale, base->WorldScale()) : scale;
}
