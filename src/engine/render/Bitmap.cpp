/*
 * Resizes premultiplied bitmaps and turns them into the straight, top-down rows that `SavePng`
 * hands to SDL.
 */
#include "engine/render/Bitmap.hpp"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>
#include <glm/vec4.hpp>

#include "engine/render/SdlSurface.hpp"

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    // In units of which an old pixel spans `newSize` and a new one `oldSize`, all overlaps are whole numbers.
    const auto overlap = [](int oldIndex, int oldSize, int newIndex, int newSize) {
        // From 3 pixels to 2, an old pixel spans 2 units and a new one 3: the first new pixel
        // takes 2 units of the first old one and 1 of the second.
        return std::min((oldIndex + 1) * newSize, (newIndex + 1) * oldSize) -
               std::max(oldIndex * newSize, newIndex * oldSize);
    };
    Bitmap result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            glm::vec4 sum;
            for (int row = y * height / newHeight; row * newHeight < (y + 1) * height; ++row) {
                for (int column = x * width / newWidth; column * newWidth < (x + 1) * width; ++column) {
                    const int area = overlap(row, height, y, newHeight) * overlap(column, width, x, newWidth);
                    sum += glm::vec4(At(column, row)) * static_cast<float>(area);
                }
            }
            // The overlaps of one new pixel add up to `width * height`. The half makes the
            // conversion, which cuts off fractions, round to the nearest.
            result.At(x, y) = Pixel(sum / static_cast<float>(width * height) + 0.5f);
        }
    }
    return result;
}

std::vector<Bitmap::Pixel> Bitmap::StraightRows() const {
    std::vector<Pixel> rows;
    rows.reserve(pixels.size());
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const glm::ivec4 pixel = At(x, y);
            // A channel of 64 at alpha 128 becomes 127. The lower bound avoids dividing by zero
            // for clear pixels, and the upper one keeps a channel above its alpha from overflowing
            // a byte.
            const auto straight = [&](int channel) { return std::min(255, channel * 255 / std::max(1, pixel.a)); };
            rows.emplace_back(straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a);
        }
    }
    return rows;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<Pixel> rows = StraightRows();
    // The surface uses the memory of `rows` without copying it, so `rows` must live longer.
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}
