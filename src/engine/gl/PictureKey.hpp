#pragma once

#include <span>
#include <vector>

#include "engine/gl/SceneryKey.hpp"
#include "engine/render/DrawList.hpp"

// All that a picture depends on, so that one that would come out as the last did need not be drawn again.
class PictureKey {
public:
    explicit PictureKey(glm::ivec2 size) : size(size) {}

    // Flat things, in the order that they are drawn.
    void Add(DrawList list);
    // Meshes, seen that way.
    void Add(std::span<const PlacedMesh> meshes, const MeshView& view);

    // Never true of a key that shows a camera's picture, which can change while nothing else does.
    bool operator==(const PictureKey& other) const;

private:
    glm::ivec2 size;
    std::vector<DrawList> lists;
    // Those of the sprites shown, in order: another may take a dead one's place in memory.
    std::vector<Object::Id> sprites;
    std::vector<SceneryKey> meshes;
    bool showsPictures = false;
};
