/*
 * Runs one WindowShowing through a list of frames and checks when it asks for the picture to be
 * shown again. Before each frame it is told of the window's events, then it is asked with what the
 * frame drew and the size in pixels.
 */
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/desktop/WindowShowing.hpp"

namespace {

constexpr glm::ivec2 Portrait{720, 1280};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

// What happens to the window before a frame, and what that frame drew.
struct Frame {
    // Noticed in this order before the frame is judged.
    std::vector<SDL_Event> events;
    bool drew = false;
    glm::ivec2 pixels = Portrait;
};

} // namespace

TEST(WindowShowingTest, APictureThatHoldsIsShownAgainOnlyWhenTheWindowLostIt) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The rows share one object and build on each other, so their order matters. After "exposed"
    // an idle frame must be false, which shows that a loss is answered only once. The resized row
    // leaves 1080 by 1920 behind, which is why going back to Portrait counts as a change even
    // without an event.
    const struct {
        const char* what;
        Frame frame;
        bool shown;
    } frames[] = {
        {"the first frame, though it drew nothing", {}, true},
        {"a frame that drew nothing", {}, false},
        {"the same again", {}, false},
        {"a frame that drew", {.drew = true}, true},
        {"events that leave the window as it was", {{WindowEvent(SDL_WINDOWEVENT_MOVED), quit}}, false},
        {"exposed", {{WindowEvent(SDL_WINDOWEVENT_EXPOSED)}}, true},
        {"after that, nothing", {}, false},
        {"exposed twice", {{WindowEvent(SDL_WINDOWEVENT_EXPOSED), WindowEvent(SDL_WINDOWEVENT_EXPOSED)}}, true},
        {"after that, nothing", {}, false},
        {"resized", {{WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)}, false, {1080, 1920}}, true},
        {"at the new size", {.pixels = {1080, 1920}}, false},
        {"a size that changed with no event", {.pixels = Portrait}, true},
        {"minimised", {{WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}}, false},
        {"restored", {{WindowEvent(SDL_WINDOWEVENT_RESTORED)}}, true},
        {"hidden", {{WindowEvent(SDL_WINDOWEVENT_HIDDEN)}}, false},
        {"shown", {{WindowEvent(SDL_WINDOWEVENT_SHOWN)}}, true},
        {"maximised and drawn", {{WindowEvent(SDL_WINDOWEVENT_MAXIMIZED)}, true}, true},
        {"after that, nothing", {}, false},
    };
    WindowShowing showing;
    for (const auto& [what, frame, shown] : frames) {
        for (const SDL_Event& event : frame.events) showing.Notice(event);
        EXPECT_EQ(showing.NeedsShowing(frame.drew, frame.pixels), shown) << what;
    }
}
