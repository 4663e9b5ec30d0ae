/*
 * Manages the off-screen framebuffers. Meshes are drawn into multisampled renderbuffers between
 * BeginMeshes and FinishMeshes, which resolves them by a blit into the single-sample textures of a
 * FrameImage. Begin without a colour then binds that image so that flat drawing goes on over it,
 * and from there it can be sampled, copied, read back or shown in the window. The calls leave
 * their framebuffer bound, so whatever is drawn next lands in the one bound last.
 */
#include "engine/gl/RenderTarget.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/Errors.hpp"
#include "engine/render/Bitmap.hpp"

namespace {

constexpr int Samples = 4;
// Shared by the renderbuffer and the texture, because a blit of depth needs the same format on
// both sides.
constexpr GLenum DepthFormat = GL_DEPTH_COMPONENT32F;
constexpr GLbitfield ColorAndDepth = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;

GlObject MakeDepthTexture(glm::ivec2 size) {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, DepthFormat, size.x, size.y);
    // The default filters are linear, and a depth texture sampled that way without comparison
    // counts as incomplete in ES 3.0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

void AttachSamples(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void DrawTo(GLuint framebuffer, glm::ivec2 size, std::optional<Color> clearColor,
            const std::optional<PixelArea>& within = {}) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask: after a pass that switched depth writes off, the old depth
    // would survive the clear.
    glDepthMask(GL_TRUE);
    if (!clearColor) return;
    const auto [r, g, b, a] = *clearColor;
    // Colours are kept multiplied by their alpha, to match the blend function that SceneRenderer
    // sets. White at alpha 0.5 clears to 0.5 in all four channels.
    glClearColor(r * a, g * a, b * a, a);
    if (within) {
        // A clear ignores the viewport, so only the scissor can confine it. It is switched off
        // again below, since it would also cut later draws and blits.
        glEnable(GL_SCISSOR_TEST);
        glScissor(within->min.x, within->min.y, within->max.x - within->min.x, within->max.y - within->min.y);
    }
    glClear(ColorAndDepth);
    glDisable(GL_SCISSOR_TEST);
}

// The area is in pixels of the source, and the shift moves it in the destination. A multisampled
// source allows no shift, as ES 3.0 resolves only between equal rectangles.
void Copy(GLuint from, GLuint to, PixelArea area, GLbitfield what, glm::ivec2 shift = {}) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const PixelArea shifted{area.min + shift, area.max + shift};
    glBlitFramebuffer(area.min.x, area.min.y, area.max.x, area.max.y, shifted.min.x, shifted.min.y, shifted.max.x,
                      shifted.max.y, what, GL_NEAREST);
}

} // namespace

FrameImage::FrameImage(glm::ivec2 size, Keeps keeps) : size(size), colors(MakeTexture(size.x, size.y)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
    if (keeps == Keeps::ColorAndDepth) {
        depths.emplace(MakeDepthTexture(size));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *depths, 0);
    }
}

void FrameImage::Begin(std::optional<Color> clearColor, const std::optional<PixelArea>& within) const {
    DrawTo(framebuffer, size, clearColor, within);
}

void FrameImage::CopyFrom(const FrameImage& other) const {
    Copy(other.framebuffer, framebuffer, {{}, size}, ColorAndDepth);
}

void FrameImage::CopyTo(const FrameImage& other, glm::ivec2 corner) const {
    Copy(framebuffer, other.framebuffer, {{}, size}, GL_COLOR_BUFFER_BIT, corner);
}

Bitmap FrameImage::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows arrive bottom first, as GL counts them, four bytes a pixel and with colours still
    // multiplied by alpha.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void FrameImage::Present(glm::ivec2 windowPixels, const FrameImage* around) const {
    const glm::ivec2 corner = (windowPixels - size) / 2;
    if (around) {
        // Only the strips that the picture leaves free: copies cost as many pixels as they cover.
        const glm::ivec2 far = corner + size;
        // Bottom and top take the whole width, left and right only the height between them, so no
        // pixel is copied twice. A picture of 600x800 in a window of 1000x800 has its corner at
        // 200, 0: the first two strips are empty, the others span x from 0 to 200 and from 800 to
        // 1000.
        for (const PixelArea& strip :
             {PixelArea{{0, 0}, {windowPixels.x, corner.y}}, PixelArea{{0, far.y}, windowPixels},
              PixelArea{{0, corner.y}, {corner.x, far.y}}, PixelArea{{far.x, corner.y}, {windowPixels.x, far.y}}}) {
            if (!strip.IsEmpty()) Copy(around->framebuffer, 0, strip, GL_COLOR_BUFFER_BIT);
        }
    } else if (windowPixels != size) {
        DrawTo(0, windowPixels, Color{0, 0, 0});
    }
    Copy(framebuffer, 0, {{}, size}, GL_COLOR_BUFFER_BIT, corner);
}

RenderTarget::RenderTarget(glm::ivec2 size, FrameImage::Keeps keeps) : image(size, keeps) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    AttachSamples(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachSamples(depths, GL_DEPTH_ATTACHMENT, DepthFormat, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
}

void RenderTarget::BeginMeshes(std::optional<Color> clearColor) const {
    DrawTo(framebuffer, Size(), clearColor);
}

void RenderTarget::FinishMeshes(PixelArea area) const {
    // The blit merges the samples of each pixel. Depth goes along only if the image has somewhere
    // to keep it.
    Copy(framebuffer, image.framebuffer, area, image.depths ? ColorAndDepth : GL_COLOR_BUFFER_BIT);
}
