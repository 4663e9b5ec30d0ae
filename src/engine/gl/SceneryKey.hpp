#pragma once

#include <span>
#include <vector>

#include "engine/gl/MeshPass.hpp"

// All that a kept drawing of scenery depends on, so that it is drawn again only when this has changed.
class SceneryKey {
public:
    // Of those meshes, seen that way, into an image of that size.
    SceneryKey(std::span<const PlacedMesh> scenery, const MeshView& view, glm::ivec2 size);

    bool operator==(const SceneryKey&) const = default;

private:
    // All that a mesh's look depends on.
    struct Look {
        Object::Id model;
        Object::Id texture;
        MeshInstance instance;
        bool castsShadow = false;

        bool operator==(const Look&) const = default;
    };

    std::vector<Look> looks;
    MeshView view;
    glm::ivec2 size;
};
