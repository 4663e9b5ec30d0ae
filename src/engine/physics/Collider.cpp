/*
 * Answers where a ray enters a box or a sphere and whether another sphere touches it. Owner
 * transforms are read anew on each call, so no placement is kept that could go stale. Distances
 * are in world units as long as the ray's direction has length one.
 */
#include "engine/physics/Collider.hpp"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.hpp"

namespace {

// A box in world units, with the way into its own axes.
struct PlacedBox {
    // Scale goes into `half` and only the rotation is undone in `Local`, so lengths measured in
    // the box's axes are still world lengths.
    explicit PlacedBox(const HitBox& box)
        : centre(box.Owner().TransformPoint(box.centre)),
          toLocal(Inverse(box.Owner().Rotation())),
          half(glm::abs(box.size * box.Owner().WorldScale()) * 0.5f) {}

    Vec3 Local(Vec3 point) const { return toLocal * (point - centre); }

    Vec3 centre;
    Quat toLocal;
    Vec3 half;
};

} // namespace

std::optional<float> HitBox::Entry(const Ray& ray) const {
    const PlacedBox box(*this);
    const Vec3 origin = box.Local(ray.origin);
    const Vec3 direction = box.toLocal * ray.direction;

    // The ray is inside the box where it is between all three pairs of faces.
    float enter = -Infinity;
    float leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // A ray parallel to these faces never crosses them: it misses if outside, and
            // otherwise this axis sets no limit.
            if (std::abs(origin[axis]) > box.half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-box.half[axis] - origin[axis]) / direction[axis];
        const float high = (box.half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // With faces at -1 and 1, a ray from -3 along the axis enters at 2 and leaves at 4. Equal
    // values still count, or a flat tile could not be hit.
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

bool HitBox::Touches(Vec3 sphereCentre, float sphereRadius) const {
    const PlacedBox box(*this);
    const Vec3 point = box.Local(sphereCentre);
    // Clamping gives the box's nearest point, which is the point itself when it lies inside.
    return Distance(point, glm::clamp(point, -box.half, box.half)) <= sphereRadius;
}

float HitSphere::WorldRadius() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<float> HitSphere::Entry(const Ray& ray) const {
    const float worldRadius = WorldRadius();
    const Vec3 toCentre = Owner().TransformPoint(centre) - ray.origin;
    const float along = glm::dot(toCentre, ray.direction);
    // For radius 1 and a centre 5 ahead and 0.6 aside, this is 1 - 0.36 = 0.64, so the ray enters
    // at 5 - 0.8 = 4.2.
    const float sqrHalfChord = worldRadius * worldRadius - SqrLength(toCentre - ray.direction * along);
    if (sqrHalfChord < 0) return std::nullopt;
    const float enter = along - std::sqrt(sqrHalfChord);
    if (enter < 0) return std::nullopt;
    return enter;
}

bool HitSphere::Touches(Vec3 sphereCentre, float sphereRadius) const {
    return Distance(Owner().TransformPoint(centre), sphereCentre) <= WorldRadius() + sphereRadius;
}
