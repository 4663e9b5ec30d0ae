#include "engine/gl/TextureStore.hpp"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/render/Sprite.hpp"
#include "engine/render/text/Font.hpp"

namespace {

constexpr int PageSize = 2048;
constexpr std::size_t MostPages = 6;
constexpr float TileLength = 128;

// Sizes come in steps of about the square root of two, so that a growing sprite is not rasterized every frame. Small
// ones get some extra pixels, which keeps them crisp between two screen pixels.
int RasterLength(float shownLength) {
    const float wanted = std::clamp(std::max(shownLength, std::min(shownLength * 1.3f, 362.f)), 16.f, 2048.f);
    return std::min(static_cast<int>(std::exp2(std::ceil(std::log2(wanted) * 2) / 2) + 0.5f), PageSize - 2);
}

glm::ivec2 WithLongerSide(Vec2 size, float length) {
    return glm::max(glm::round(size * length / std::max(size.x, size.y)), 1.f);
}

// Filtering reads one pixel beyond the edge.
Bitmap WithRepeatedEdge(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            framed.At(x, y) = bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return framed;
}

} // namespace

void TextureStore::BeginFrame() {
    sprites.DropDead();
    portraits.DropDead();
    tiles.DropDead();
    if (pages.size() <= MostPages) return;

    pages.clear();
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
        entry->second.scale = Vec2(float{Font::FieldPixelsPerEm} / PageSize);
    }
    return entry->second;
}

TextureRegion TextureStore::White() {
    if (!white) {
        Bitmap pixel(1, 1);
        pixel.At(0, 0) = Bitmap::Pixel(255);
        white = Pack(pixel);
        white->scale = {};
    }
    return *white;
}

unsigned TextureStore::Tiled(const Sprite& sprite) {
    const float length = std::clamp(std::max(sprite.Size().x, sprite.Size().y), TileLength, float{PageSize});
    return tiles.Get(sprite, [&] { return MakeTiledTexture(Rasterize(sprite, WithLongerSide(sprite.Size(), length))); });
}

Bitmap TextureStore::Rasterize(const Sprite& sprite, glm::ivec2 size) {
    if (!sprite.Look()) return sprite.Rasterize(size.x, size.y);
    return portraits.Get(sprite, [&] { return paintPortrait(sprite); }).Resized(size.x, size.y);
}

TextureStore::Shelf& TextureStore::ShelfFor(glm::ivec2 size) {
    for (Shelf& shelf : shelves) {
        if (shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + 8 && shelf.used + size.x <= PageSize) return shelf;
    }
    const int height = (size.y + 7) / 8 * 8;
    int y = shelves.empty() ? PageSize : shelves.back().y + shelves.back().height;
    if (y + height > PageSize) {
        pages.push_back(MakeTexture(PageSize, PageSize));
        y = 0;
    }
    return shelves.emplace_back(Shelf{pages.back(), y, height});
}

TextureRegion TextureStore::Pack(const Bitmap& bitmap) {
    const Bitmap framed = WithRepeatedEdge(bitmap);
    Shelf& shelf = ShelfFor({framed.width, framed.height});
    const int x = std::exchange(shelf.used, shelf.used + framed.width);
    glBindTexture(GL_TEXTURE_2D, shelf.page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf.y, framed.width, framed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.pixels.data());
    return {shelf.page, Vec2(x + 1, shelf.y + 1) / float{PageSize}, Vec2(bitmap.width, bitmap.height) / float{PageSize}};
}
