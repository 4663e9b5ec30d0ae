#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/gl/FullView.hpp"
#include "engine/gl/MeshPass.hpp"
#include "engine/gl/RenderTarget.hpp"
#include "engine/gl/SceneryKey.hpp"

// A window of another shape than the game's picture shows the picture in its middle, and around it what lies beyond
// the picture's edges: the main camera's scenery drawn for the whole window, or, with no camera, the picture's own
// edges drawn outwards. The surround is dimmed, and darker still next to the picture, so that the picture reads as the
// game and the rest as its setting. Scenery is drawn again only when it, the view or either size has changed.
class Surround {
public:
    // What the main camera showed in the picture. Its scenery may be destroyed before the surround is drawn, and what
    // is gone by then is left out.
    struct Scene {
        struct Mesh {
            Ref<const MeshRenderer> renderer;
            Mat4 matrix;
            float outline = 0;
        };

        Scene(std::span<const PlacedMesh> scenery, const MeshView& view);
        std::vector<PlacedMesh> Remaining() const;

        std::vector<Mesh> scenery;
        MeshView view;
    };

    explicit Surround(MeshPass& meshes);

    // Brings what a window of another size shows around the picture up to date, and answers whether that changed.
    // `drawing` tells the picture's drawings apart, since the edges drawn outwards follow each of them.
    bool Update(const FrameImage& picture, int drawing, glm::ivec2 windowPixels, const std::optional<Scene>& scene);
    // What the last update left; its middle is left as it was.
    const FrameImage& Image() const { return *framed; }

private:
    void DrawScenery(std::span<const PlacedMesh> scenery, const MeshView& view, PixelArea picture);
    void SpreadEdges(const FrameImage& picture, PixelArea area);
    void Dim(unsigned colors, Vec2 origin, Vec2 size, PixelArea picture) const;
    // Readies a full-screen triangle that reads `colors`, laid with its corner on `origin` and `size` pixels across.
    void Use(const ShaderProgram& program, unsigned colors, Vec2 origin, Vec2 size) const;

    MeshPass& meshes;
    ShaderProgram dimming;
    ShaderProgram spreading;
    FullView fullView;
    std::unique_ptr<FrameImage> framed;
    std::unique_ptr<RenderTarget> sceneryTarget; // a fraction of the window's size
    std::unique_ptr<FrameImage> edges;           // small, and blurred
    // What `framed` was drawn from: scenery, whose widened view holds the picture's place, or one drawing's edges.
    std::optional<SceneryKey> kept;
    std::optional<int> edgesOf;
};
