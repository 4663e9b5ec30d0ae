#pragma once

#include <ostream>

// A window size that the layouts are checked at.
struct Display {
    int width;
    int height;
};

inline void PrintTo(const Display& display, std::ostream* out) {
    *out << display.width << 'x' << display.height;
}

// A small phone of the reference shape, two tall phones, a tablet, two landscape windows, a square and a window
// taller than any phone.
inline constexpr Display Displays[] = {{540, 960},  {1080, 2340}, {1080, 2400}, {1536, 2048},
                                       {1280, 720}, {1920, 1080}, {700, 700},   {420, 1300}};
