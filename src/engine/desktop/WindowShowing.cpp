/*
 * Decides for each frame whether the window needs it. A loss seen by `Notice` stays noted until
 * the next `NeedsShowing`, so several between two frames cost one showing.
 */
#include "engine/desktop/WindowShowing.hpp"

#include <algorithm>
#include <array>

#include <SDL.h>

namespace {

// After these the window's framebuffer may no longer hold what was last put there.
constexpr std::array LosingEvents{SDL_WINDOWEVENT_SHOWN,    SDL_WINDOWEVENT_EXPOSED,   SDL_WINDOWEVENT_SIZE_CHANGED,
                                  SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_DISPLAY_CHANGED};

} // namespace

void WindowShowing::Notice(const SDL_Event& event) {
    lost |= event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET ||
            (event.type == SDL_WINDOWEVENT && std::ranges::count(LosingEvents, event.window.event) > 0);
}

bool WindowShowing::NeedsShowing(bool drew, glm::ivec2 windowPixels) {
    const bool needs = drew || lost || windowPixels != shownIn;
    // A yes is taken as done, so the caller must present the frame, or the loss is forgotten while
    // the window still lacks the picture.
    lost = false;
    shownIn = windowPixels;
    return needs;
}
