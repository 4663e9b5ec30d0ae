#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/gl/RenderTarget.hpp"
#include "engine/gl/TextureStore.hpp"
#include "engine/render/DrawList.hpp"

// Draws `DrawList`s. Sprites, text and particles share one shader, so only a new texture, clip or depth rule ends a
// draw call.
class FlatPass {
public:
    // Answers the texture that holds a camera's picture, about that many pixels large.
    using PictureSource = std::function<unsigned(const Camera&, Vec2 pixels)>;

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec2 ramp;         // texel * x + y: turns a distance field into coverage, and leaves a sprite as it is
        glm::u8vec4 color; // premultiplied; with no alpha it adds light
    };

    struct Run {
        unsigned texture = 0;
        bool onTop = false;
        std::optional<Rect> clip;
        int first = 0;
        int count = 0;
    };

    struct Batch {
        Mat4 toClip;
        std::vector<Vertex> vertices;
        std::vector<Run> runs;
        // The piece it begins with, an opaque rectangle over the whole target, so that nothing drawn before it would
        // show. A plain one is left for a clear to paint, at a fraction of the cost.
        std::optional<std::size_t> cover;
        std::optional<Color> background;
    };

    FlatPass(TextureStore& textures, PictureSource pictures);

    // The last of the list's pieces that hides the whole target on top; none when no piece does. It draws no picture.
    std::optional<std::size_t> CoverOf(const DrawList& list, const Mat4& toClip, Vec2 targetSize);
    // This may draw pictures and portraits, so it comes before the target is begun. What the list's own opaque
    // rectangles cover on top is left out, and nothing of it is drawn, pictures included.
    Batch Prepare(const DrawList& list, const Mat4& toClip, Vec2 targetSize);
    // Within that area alone, when one is given.
    void Draw(const Batch& batch, const std::optional<PixelArea>& within = {}) const;

private:
    TextureRegion RegionFor(const DrawList::Piece& piece, Vec2 pixelsPerUv);

    TextureStore& textures;
    PictureSource pictures;
    ShaderProgram program;
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject buffer{GlObject::Kind::Buffer};
};
