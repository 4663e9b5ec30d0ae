/*
 * Keeps a process-wide list of the suns that are enabled, and takes a camera's lighting from the
 * first one it can see.
 */
#include "engine/render/SunLight.hpp"

#include "engine/core/ProcessWide.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

auto& suns = ProcessWide<LiveList<SunLight>>();

} // namespace

Lighting Lighting::OverShoulder(const Quat& view) {
    // Only the viewer's yaw goes in, so looking up or down does not tilt this light.
    return {.direction = Euler(40, EulerAngles(view).y + 28, 0) * Direction::Forward, .ground = {0.56f, 0.54f, 0.64f}};
}

Lighting SunLight::For(const Camera& camera) {
    const SunLight* sun = nullptr;
    suns.ForEach([&](const SunLight& candidate) {
        if (!sun && camera.Sees(candidate.Owner().Layer())) sun = &candidate;
    });
    if (!sun) return Lighting::OverShoulder(camera.Owner().Rotation());
    return {sun->Owner().Forward(), sun->color, sun->sky, sun->ground, sun->shadows};
}

void SunLight::OnEnabled() {
    suns.Add(*this, link);
}

void SunLight::OnDisabled() {
    suns.Remove(link);
}
