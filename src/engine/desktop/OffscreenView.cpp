/*
 * Draws through a hidden window that is there for its GL context; pictures are read back from the
 * renderer's frames, and come out as an empty bitmap while it has none.
 */
#include "engine/desktop/OffscreenView.hpp"

#include <GLES3/gl3.h>

#include "engine/desktop/GlWindow.hpp"
#include "engine/gl/SceneRenderer.hpp"

struct OffscreenView::State {
    // The order matters: the window needs SDL's video started, the renderer is built with the
    // context in place, and destruction runs the other way.
    VideoSystem video{VideoSystem::Output::Offscreen};
    GlWindow window{"", {16, 16}};
    SceneRenderer renderer;
};

OffscreenView::OffscreenView() : state(std::make_unique<State>()) {}

OffscreenView::~OffscreenView() = default;

bool OffscreenView::Draw(std::optional<glm::ivec2> windowPixels) {
    const bool drawn = state->renderer.Draw(windowPixels);
    glFinish();
    return drawn;
}

Bitmap OffscreenView::Pixels() const {
    const FrameImage* frame = state->renderer.Frame();
    return frame ? frame->Read() : Bitmap();
}

Bitmap OffscreenView::PixelsIn(glm::ivec2 windowPixels) {
    return state->renderer.Frame() ? state->renderer.Framed(windowPixels).Read() : Bitmap();
}

void OffscreenView::SavePng(const std::filesystem::path& file) const {
    Pixels().SavePng(file);
}
