#pragma once

#include "engine/core/Math.hpp"

union SDL_Event;

// Whether the window still shows the last picture. Putting a picture in the window costs a copy of every pixel and a
// swap, so a picture that holds is shown once, and again only when the window lost it: exposed, resized or shown anew.
class WindowShowing {
public:
    void Notice(const SDL_Event& event);
    // After a frame: whether it must be put in the window, which it then holds.
    bool NeedsShowing(bool drew, glm::ivec2 windowPixels);

private:
    bool lost = true;
    glm::ivec2 shownIn{};
};
