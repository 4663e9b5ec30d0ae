/*
 * Answers ray, line and sphere queries by asking each enabled collider on the wanted layers in
 * turn. There is no spatial index, so the cost grows with the number of enabled colliders, and
 * nothing needs updating when objects move.
 */
#include "engine/physics/Physics.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

template <class Visit>
void ForEachCollider(LayerMask mask, Visit visit) {
    mask &= ~MaskOf(IgnoreRaycastLayer);
    Collider::enabledColliders.ForEach([&](Collider& collider) {
        if (mask & MaskOf(collider.Owner().Layer())) visit(collider);
    });
}

} // namespace

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask mask) {
    std::optional<RayHit> nearest;
    ForEachCollider(mask, [&](const Collider& collider) {
        const std::optional<float> distance = collider.Entry(ray);
        // At equal distances the collider enabled first stays the nearest. A hit at exactly
        // `maxDistance` counts.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) return;
        nearest = RayHit{&collider.Owner(), ray.At(*distance), *distance};
    });
    return nearest;
}

std::optional<RayHit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask mask) {
    const Vec3 direction = Normalized(to - from);
    // Without a direction there is no ray to cast, so such a line hits nothing, even inside a
    // collider.
    if (direction == Vec3{}) return std::nullopt;
    return CastRay({from, direction}, Distance(from, to), mask);
}

std::vector<Collider*> Physics::CollidersInSphere(Vec3 centre, float radius, LayerMask mask) {
    std::vector<Collider*> found;
    ForEachCollider(mask, [&](Collider& collider) {
        if (collider.Touches(centre, radius)) found.push_back(&collider);
    });
    return found;
}
