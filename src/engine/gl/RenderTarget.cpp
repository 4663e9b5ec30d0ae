#include "engine/gl/RenderTarget.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/Errors.hpp"
#include "engine/render/Bitmap.hpp"

namespace {

constexpr int Samples = 4;

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Copy(GLuint from, GLuint to, glm::ivec2 size, glm::ivec2 at) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, at.x + size.x, at.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size) : size(size), texture(MakeTexture(size.x, size.y)) {
    glBindFramebuffer(GL_FRAMEBUFFER, flat);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, world);
    Attach(worldColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(worldDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
}

void RenderTarget::Begin(unsigned framebuffer, std::optional<Color> clearColor) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (const auto& c = clearColor) glClearColor(c->r * c->a, c->g * c->a, c->b * c->a, c->a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (clearColor ? GL_COLOR_BUFFER_BIT : 0));
}

void RenderTarget::BeginWorld(std::optional<Color> clearColor) const {
    Begin(world, clearColor);
}

void RenderTarget::FinishWorld() const {
    Copy(world, flat, size, {});
}

void RenderTarget::BeginFlat(std::optional<Color> clearColor) const {
    Begin(flat, clearColor);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, flat);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void RenderTarget::Present(glm::ivec2 windowPixels) const {
    if (windowPixels != size) Begin(0, Color{0, 0, 0});
    Copy(flat, 0, size, (windowPixels - size) / 2);
}
