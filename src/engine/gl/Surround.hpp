#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/gl/MeshPass.hpp"
#include "engine/gl/RenderTarget.hpp"

// A window of another shape than the game's picture shows the picture in its middle, and around it what lies beyond
// the picture's edges: the main camera's scenery drawn for the whole window, or, with no camera, the picture's own
// edges drawn outwards. The surround is dimmed, and darker still next to the picture, so that the picture reads as the
// game and the rest as its setting. Scenery is drawn again only when it, the view or either size has changed.
class Surround {
public:
    // What the main camera showed in the picture.
    struct Scene {
        std::vector<PlacedMesh> scenery;
        MeshView view;
    };

    explicit Surround(MeshPass& meshes);

    // What a window of another size shows around the picture; its middle is left as it was.
    const FrameImage& Around(const FrameImage& picture, glm::ivec2 windowPixels, const std::optional<Scene>& scene);

private:
    struct Look {
        Object::Id model;
        Object::Id texture;
        MeshInstance instance;

        bool operator==(const Look&) const = default;
    };

    bool IsKept(const Scene& scene, const MeshView& view, glm::ivec2 pictureSize);
    void DrawScenery(const Scene& scene, const MeshView& view);
    void SpreadEdges(const FrameImage& picture, PixelArea area);
    void Dim(unsigned colors, Vec2 origin, Vec2 size, PixelArea picture) const;
    // Readies a full-screen triangle that reads `colors`, laid with its corner on `origin` and `size` pixels across.
    void Use(const ShaderProgram& program, unsigned colors, Vec2 origin, Vec2 size) const;

    MeshPass& meshes;
    ShaderProgram dimming;
    ShaderProgram spreading;
    GlObject noVertices{GlObject::Kind::VertexArray};
    std::unique_ptr<FrameImage> framed;
    std::unique_ptr<FrameImage> edges; // small, and blurred
    // What the scenery in `framed` was drawn from; empty when it shows none.
    std::vector<Look> keptLooks;
    MeshView keptView;
    glm::ivec2 keptPicture{};
    bool keepsScenery = false;
};
