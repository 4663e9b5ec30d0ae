/*
 * Frees SDL surfaces and copies them into bitmaps, bottom row first and with colours multiplied by
 * alpha.
 */
#include "engine/render/SdlSurface.hpp"

#include <SDL_surface.h>
#include <glm/vec4.hpp>

#include "engine/render/Bitmap.hpp"

void SdlSurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Bitmap ToBitmap(const SdlSurface& surface) {
    const SdlSurface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return {1, 1};

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL stores the top row first. Rows are `pitch` bytes apart, which can be more than four
        // per pixel.
        const Uint8* from = static_cast<const Uint8*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. The
            // 255 in fourth place keeps alpha itself unchanged.
            bitmap.At(x, y) = (glm::ivec4(from[0], from[1], from[2], 255) * int{from[3]} + 127) / 255;
        }
    }
    return bitmap;
}
