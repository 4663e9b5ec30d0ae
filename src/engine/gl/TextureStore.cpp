/*
 * Turns sprites, glyphs and a white pixel into texture regions, rasterizing on first use and
 * answering later requests from caches. A new bitmap goes through `Pack`, onto a shelf of a shared
 * page or, when large, into a texture of its own. The cached regions name textures that the store
 * owns, so `BeginFrame` drops both together once too many pixels are held. Tiled sprites get a
 * texture each, outside that count.
 */
#include "engine/gl/TextureStore.hpp"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/render/Sprite.hpp"
#include "engine/render/text/Font.hpp"

namespace {

constexpr int PageSize = 1024;
// Anything larger gets a texture of its own.
constexpr int LongestPacked = 400;
constexpr float LongestRaster = 2048;
constexpr int MostPixels = 24 << 20;
constexpr float TileLength = 128;

// Sizes come in steps, so that a growing sprite is not rasterized every frame. Small sprites get some extra pixels,
// which keeps them crisp between two screen pixels; for large ones that would cost too much.
int RasterLength(float shownLength) {
    // A length of 100 asks for 130 and gets the next half step between powers of two, 2^7.5 or
    // 181; 300 gets the next quarter step, 2^8.25 or 304.
    const bool small = shownLength <= 256;
    const float wanted = std::clamp(small ? shownLength * 1.3f : shownLength, 16.f, LongestRaster);
    const float stepsPerDoubling = small ? 2 : 4;
    return static_cast<int>(std::round(std::exp2(std::ceil(std::log2(wanted) * stepsPerDoubling) / stepsPerDoubling)));
}

glm::ivec2 WithLongerSide(Vec2 size, float length) {
    // The shorter side follows in proportion but keeps at least one pixel.
    return glm::max(glm::round(size * length / std::max(size.x, size.y)), 1.f);
}

// Filtering reads one pixel beyond the edge.
Bitmap WithRepeatedEdge(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            framed.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return framed;
}

void Upload(const Bitmap& bitmap, GLuint texture, glm::ivec2 corner) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

} // namespace

void TextureStore::BeginFrame() {
    sprites.DropDead();
    portraits.DropDead();
    tiles.DropDead();
    if (pixelsHeld <= MostPixels) return;

    // Regions and shelves hold the names of these textures, so none may outlive them. Portraits
    // are plain bitmaps and tiles own their textures, so both stay.
    pixelsHeld = 0;
    textures.clear();
    shelves.clear();
    sprites.Clear();
    glyphs.clear();
    white.reset();
}

TextureRegion TextureStore::SpriteAt(const Sprite& sprite, float scale) {
    const int length = RasterLength(std::max(sprite.Size().x, sprite.Size().y) * scale);
    auto& rasters = sprites.Get(sprite, [] { return std::map<int, TextureRegion>(); });
    if (const auto found = rasters.find(length); found != rasters.end()) return found->second;
    return rasters[length] = Pack(Rasterize(sprite, WithLongerSide(sprite.Size(), static_cast<float>(length))));
}

TextureRegion TextureStore::Glyph(char32_t code) {
    const auto [entry, isNew] = glyphs.try_emplace(code);
    if (isNew) {
        entry->second = Pack(Font::DistanceField(code));
        // Replaces the scale that spans the bitmap with one that turns ems into a fraction of the
        // page, which holds only for a glyph small enough to be packed.
        entry->second.scale = Vec2(float{Font::FieldPixelsPerEm} / PageSize);
    }
    return entry->second;
}

TextureRegion TextureStore::White() {
    if (!white) {
        Bitmap pixel(1, 1);
        pixel.At(0, 0) = Bitmap::Pixel(255);
        white = Pack(pixel);
        // With no scale, every uv lands on the origin. That is a corner of the pixel, where
        // filtering also reads the repeated edge, which is white too.
        white->scale = {};
    }
    return *white;
}

unsigned TextureStore::Tiled(const Sprite& sprite) {
    const float length = std::clamp(std::max(sprite.Size().x, sprite.Size().y), TileLength, LongestRaster);
    return tiles.Get(sprite,
                     [&] { return MakeTiledTexture(Rasterize(sprite, WithLongerSide(sprite.Size(), length))); });
}

Bitmap TextureStore::Rasterize(const Sprite& sprite, glm::ivec2 size) {
    if (!sprite.Look()) return sprite.Rasterize(size.x, size.y);
    // The portrait is painted once and kept, and each size is shrunk or stretched from it.
    return portraits.Get(sprite, [&] { return paintPortrait(sprite); }).Resized(size.x, size.y);
}

TextureStore::Shelf& TextureStore::ShelfFor(glm::ivec2 size) {
    for (Shelf& shelf : shelves) {
        // Limits the height wasted: a picture 40 high accepts shelves from 40 to 68.
        const bool suits = shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + 8;
        if (suits && shelf.used + size.x <= PageSize) return shelf;
    }
    const int height = (size.y + 7) / 8 * 8;
    // With no shelf yet, this start makes `fits` false, so `shelves.back()` is not read below.
    // Otherwise a new shelf goes above the last one, or opens a new page.
    const int y = shelves.empty() ? PageSize : shelves.back().y + shelves.back().height;
    const bool fits = y + height <= PageSize;
    return shelves.emplace_back(fits ? Shelf{shelves.back().page, y, height}
                                     : Shelf{AddTexture(glm::ivec2(PageSize)), 0, height});
}

unsigned TextureStore::AddTexture(glm::ivec2 size) {
    pixelsHeld += size.x * size.y;
    return textures.emplace_back(MakeTexture(size.x, size.y));
}

TextureRegion TextureStore::Pack(const Bitmap& bitmap) {
    const glm::ivec2 size{bitmap.width, bitmap.height};
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](const Bitmap::Pixel& pixel) { return pixel.a == 255; });
    if (std::max(size.x, size.y) > LongestPacked) {
        const unsigned texture = AddTexture(size);
        Upload(bitmap, texture, {});
        return {.texture = texture, .opaque = opaque};
    }
    Shelf& shelf = ShelfFor(size + 2);
    const glm::ivec2 corner{std::exchange(shelf.used, shelf.used + size.x + 2), shelf.y};
    // The repeated edge keeps an opaque picture opaque where filtering reads beyond it.
    Upload(WithRepeatedEdge(bitmap), shelf.page, corner);
    // Leaves out the repeated edge: a picture 100 wide at corner 0 starts at 1/1024 and spans
    // 100/1024, while its shelf has used 102.
    return {shelf.page, Vec2(corner + 1) / float{PageSize}, Vec2(size) / float{PageSize}, opaque};
}
