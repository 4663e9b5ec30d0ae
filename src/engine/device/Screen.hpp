#pragma once

#include "engine/core/Math.hpp"

// The picture that the game draws, in pixels.
namespace Screen {
int Width();
int Height();
Vec2 Size();
// At any size the screen counts as a phone 360 density-independent units wide, each 1/160 of an inch.
float Dpi();

void SetSize(int width, int height);
} // namespace Screen
