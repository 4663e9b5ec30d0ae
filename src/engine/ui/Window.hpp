#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"

// The controller on the root of a template that `Windows::Open` shows.
class Window : public Component {
public:
    // At every request to open the window, before it is next drawn.
    virtual void OnPropertiesSet() {}

    FIELDS(Window, Component)
};

// Windows live on a canvas of their own above the game's, until the scene ends. They fade on real time.
namespace Windows {
inline constexpr int SortingOrder = 100;

// Answers the window at that resource path, opening it unless it is open. Logs an error and answers null when the
// path holds no window.
Window* Open(std::string_view path);
bool IsOpen(std::string_view path);
void CloseAll(bool animated = true);
} // namespace Windows
