#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

// Pixels with premultiplied alpha, bottom row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(Index(0, height)) {}

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }

    // Each new pixel is the average of those it covers.
    Bitmap Resized(int newWidth, int newHeight) const;
    // Top row first and with straight alpha, as image files and window systems want them.
    std::vector<Pixel> StraightRows() const;
    // Throws a `std::runtime_error` that names the file.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};
