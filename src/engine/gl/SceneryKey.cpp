/*
 * Copies what a drawing of scenery depends on into comparable values, in the order of the list,
 * with asset ids in place of the renderers themselves.
 */
#include "engine/gl/SceneryKey.hpp"

#include "engine/render/MeshRenderer.hpp"

SceneryKey::SceneryKey(std::span<const PlacedMesh> scenery, const MeshView& view, glm::ivec2 size)
    : view(view), size(size) {
    looks.reserve(scenery.size());
    for (const PlacedMesh& placed : scenery) {
        const MeshRenderer& renderer = *placed.renderer;
        looks.push_back({renderer.model.GetId(), renderer.texture.GetId(), placed.Instance(), renderer.castsShadow});
    }
}
