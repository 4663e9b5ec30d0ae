#pragma once

#include "engine/core/Math.hpp"

struct Bitmap;

// The game's one typeface. Lengths are ems, measured from the pen on the baseline. Main thread only.
// The first use throws a `FatalError` when the font is not installed.
namespace Font {
struct Glyph {
    float advance = 0;
    Rect ink;
};

// A distance field covers a glyph's ink and `Reach` around it, and runs from 0 at that distance outside the glyph's
// edge to 1 at `Depth` inside it.
inline constexpr float Reach = 0.25f;
inline constexpr float Depth = 0.08f;
inline constexpr int FieldPixelsPerEm = 64;

const Glyph& Metrics(char32_t code);
float Kerning(char32_t left, char32_t right);
// The same value in all four channels.
Bitmap DistanceField(char32_t code);
} // namespace Font
