#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Math.hpp"

struct Bitmap;

// Draws the game with no display. There is one at a time.
class OffscreenView {
public:
    // Throws a `FatalError` when there is no way to draw.
    OffscreenView();
    ~OffscreenView();

    // Draws the current scene at the screen's size, and returns when the picture is complete. False when the last
    // picture still holds, and nothing was drawn. With a window's size, what that window shows around the picture is
    // drawn too, and false means that the window would show what it was last given.
    bool Draw(std::optional<glm::ivec2> windowPixels = {});
    // Both give what was last drawn.
    Bitmap Pixels() const;
    // What a window of that size shows around the last picture.
    Bitmap PixelsIn(glm::ivec2 windowPixels);
    // Throws a `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct State;
    std::unique_ptr<State> state;
};
