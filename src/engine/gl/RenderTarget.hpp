#pragma once

#include "engine/gl/GlObject.hpp"

// A picture made in two stages: the world, with depth and smooth edges, then flat things on top of it.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    unsigned Texture() const { return texture; }

    // Without a colour only the depth is cleared.
    void BeginWorld(std::optional<Color> clearColor) const;
    void FinishWorld() const;
    void BeginFlat(std::optional<Color> clearColor) const;

    Bitmap Read() const;
    // In the middle of the window's framebuffer, with black around it.
    void Present(glm::ivec2 windowPixels) const;

private:
    void Begin(unsigned framebuffer, std::optional<Color> clearColor) const;

    glm::ivec2 size;
    GlObject texture;
    GlObject flat{GlObject::Kind::Framebuffer};
    GlObject world{GlObject::Kind::Framebuffer};
    GlObject worldColor{GlObject::Kind::Renderbuffer};
    GlObject worldDepth{GlObject::Kind::Renderbuffer};
};
