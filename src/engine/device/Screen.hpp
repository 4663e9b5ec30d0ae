#pragma once

#include "engine/core/Math.hpp"

// The picture that the game draws, in pixels.
namespace Screen {
int Width();
int Height();
Vec2 Size();
// Height over width to two decimals, halves to even: the key by which shapes of screen are told apart, so that one a
// pixel or two off a common shape is taken as that shape.
float RoundedAspect();
float RoundedAspect(Vec2 size);
// At any size the screen counts as a phone 360 density-independent units wide, each 1/160 of an inch.
float Dpi();

void SetSize(int width, int height);
} // namespace Screen
