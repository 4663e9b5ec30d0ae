#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

class Engine;

// The desktop host: a window that keeps the picture's shape, feeds the engine its input and paces its frames.
class GameWindow {
public:
    // Without a size it is a portrait window that fits the desktop. Make it before the engine.
    // Throws a `FatalError` when there is no display.
    GameWindow(std::string title, std::optional<glm::ivec2> size);
    ~GameWindow();

    // In pixels, which on a dense screen are more than the window's points.
    glm::ivec2 PictureSize() const;
    // Returns when the window is closed, and on SIGINT and SIGTERM.
    void Run(Engine& engine);

private:
    struct State;
    std::unique_ptr<State> state;
};
