/*
 * An owning pointer for SDL surfaces that spares its users the SDL headers.
 */
#pragma once

#include <memory>

struct SDL_Surface;

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

struct Bitmap;

// Blank for a null surface.
Bitmap ToBitmap(const SdlSurface& surface);
