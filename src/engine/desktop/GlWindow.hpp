#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

// SDL's video system. Throws a `FatalError` when it cannot start.
class VideoSystem {
public:
    enum class Output { Display, Offscreen };

    explicit VideoSystem(Output output);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

// A hidden window with a current OpenGL ES 3.0 context. Throws a `FatalError` when there can be none.
class GlWindow {
public:
    GlWindow(const std::string& title, glm::ivec2 points);

    SDL_Window* Handle() const { return window.get(); }
    glm::ivec2 Points() const;
    glm::ivec2 Pixels() const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
