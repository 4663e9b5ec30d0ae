#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"

class Collider;
class SceneObject;

// One bit per layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask EveryLayer = ~LayerMask{0};

constexpr LayerMask MaskOf(std::same_as<int> auto... layers) {
    return ((LayerMask{1} << layers) | ...);
}

struct RayHit {
    SceneObject* object = nullptr; // the collider's owner
    Vec3 point;
    float distance = 0;
};

// Queries see current transforms. They skip inactive objects and the ignore-raycast layer, whatever the mask, and a
// cast ignores a collider that it starts inside.
namespace Physics {
// The nearest hit.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Infinity, LayerMask mask = EveryLayer);
std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask mask = EveryLayer);
// In the order they were enabled.
std::vector<Collider*> CollidersInSphere(Vec3 centre, float radius, LayerMask mask = EveryLayer);
} // namespace Physics
