#include "engine/desktop/GlWindow.hpp"

#include <csignal>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Errors.hpp"

#ifdef __SANITIZE_ADDRESS__
// The GL driver stays loaded, or the tables that it holds for good would look like leaks once it was gone.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL leaves D-Bus running at exit on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}
#endif

namespace {

// SDL falls back on these without a word, and the game would run on unseen.
bool IsInvisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Asked before SDL looks for itself, since the libraries that it tries complain aloud.
bool NamesADisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

VideoSystem::VideoSystem(Output output) {
    const bool offscreen = output == Output::Offscreen;
    // In a window SDL turns SIGINT and SIGTERM into a quit event; a tool leaves them as they are.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // SDL passes over a signal that is ignored, as SIGINT is in a program that a script starts in the background.
    if (!offscreen) std::signal(SIGINT, SIG_DFL);
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!offscreen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const bool started = (offscreen || NamesADisplay()) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && (offscreen || !IsInvisible(SDL_GetCurrentVideoDriver()))) return;

    const std::string problem =
        offscreen ? fmt::format("cannot draw off screen: {}", SDL_GetError())
                  : "there is no display to open a window on; to run the game without one, use mergehold-playtest";
    SDL_Quit();
    throw FatalError(problem);
}

VideoSystem::~VideoSystem() {
    SDL_Quit();
}

GlWindow::GlWindow(const std::string& title, glm::ivec2 points)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw FatalError(fmt::format("cannot start OpenGL ES 3.0: {}", SDL_GetError()));
}

glm::ivec2 GlWindow::Points() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::Pixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}
