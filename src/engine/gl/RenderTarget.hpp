#pragma once

#include <optional>

#include "engine/gl/GlObject.hpp"

// Whole pixels; `max` is not included.
struct PixelArea {
    glm::ivec2 min;
    glm::ivec2 max;

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
};

// Colour and depth with one sample a pixel: where finished meshes arrive and flat things are drawn over them.
class FrameImage {
public:
    // Whether depth is kept after drawing: flat things drawn later, and a copy, may need it.
    enum class Keeps { ColorAndDepth, Color };

    explicit FrameImage(glm::ivec2 size, Keeps keeps = Keeps::ColorAndDepth);

    glm::ivec2 Size() const { return size; }
    unsigned Colors() const { return colors; }
    // 0 when it keeps colour alone.
    unsigned Depths() const { return depths ? *depths : 0; }

    // Makes it the place to draw; with a colour, an empty one, or one emptied within that area alone.
    void Begin(std::optional<Color> clearColor = {}, const std::optional<PixelArea>& within = {}) const;
    void CopyFrom(const FrameImage& other) const;
    // Its colours into a larger one, with its bottom left corner on that pixel.
    void CopyTo(const FrameImage& other, glm::ivec2 corner) const;

    Bitmap Read() const;
    // In the middle of the window's framebuffer, with what `around` holds there around it, or black.
    void Present(glm::ivec2 windowPixels, const FrameImage* around = nullptr) const;

private:
    friend class RenderTarget;

    glm::ivec2 size;
    GlObject colors;
    std::optional<GlObject> depths;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

// An image with a multisampled stage in front of it, which gives meshes their smooth edges.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size, FrameImage::Keeps keeps = FrameImage::Keeps::ColorAndDepth);

    const FrameImage& Image() const { return image; }
    glm::ivec2 Size() const { return image.Size(); }

    void BeginMeshes(std::optional<Color> clearColor) const;
    // Brings what was drawn into the image.
    void FinishMeshes() const { FinishMeshes({{}, Size()}); }
    void FinishMeshes(PixelArea area) const;

private:
    FrameImage image;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject colors{GlObject::Kind::Renderbuffer};
    GlObject depths{GlObject::Kind::Renderbuffer};
};
