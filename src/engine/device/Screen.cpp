/*
 * Keeps the picture's size for the whole process and derives its shape and density from it.
 */
#include "engine/device/Screen.hpp"

#include <cmath>

#include "engine/core/ProcessWide.hpp"

namespace {

int& screenWidth = ProcessWide(540);
int& screenHeight = ProcessWide(960);

} // namespace

int Screen::Width() {
    return screenWidth;
}

int Screen::Height() {
    return screenHeight;
}

Vec2 Screen::Size() {
    return {screenWidth, screenHeight};
}

float Screen::RoundedAspect() {
    return RoundedAspect(Size());
}

float Screen::RoundedAspect(Vec2 size) {
    // 540 by 960 gives 1.78, and so does 540 by 961 (1.7796).
    return static_cast<float>(std::nearbyint(static_cast<double>(size.y / size.x) * 100) / 100);
}

float Screen::Dpi() {
    // A width of 540 gives 240.
    return 160.f * static_cast<float>(screenWidth) / 360;
}

void Screen::SetSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}
