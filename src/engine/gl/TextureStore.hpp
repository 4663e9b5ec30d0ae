#pragma once

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/gl/AssetCache.hpp"
#include "engine/gl/GlObject.hpp"
#include "engine/render/Bitmap.hpp"

class Sprite;

// Where a picture lies in a texture: `origin + uv * scale`.
struct TextureRegion {
    unsigned texture = 0;
    Vec2 origin;
    Vec2 scale{1, 1};
    bool opaque = false; // every pixel of it
};

// Sprites and glyphs, rasterized on demand and packed into a few pages, so that a canvas takes few draw calls.
class TextureStore {
public:
    using PortraitPainter = std::function<Bitmap(const Sprite&)>;

    explicit TextureStore(PortraitPainter paintPortrait) : paintPortrait(std::move(paintPortrait)) {}

    // Regions hold until the next call of this, which starts afresh when too much has piled up.
    void BeginFrame();

    // Fine enough to be shown `scale` times its size.
    TextureRegion SpriteAt(const Sprite& sprite, float scale);
    // For uvs in ems.
    TextureRegion Glyph(char32_t code);
    TextureRegion White();
    // A texture of its own, which repeats.
    unsigned Tiled(const Sprite& sprite);

private:
    // A row of pictures of about one height.
    struct Shelf {
        unsigned page = 0;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Bitmap Rasterize(const Sprite& sprite, glm::ivec2 size);
    Shelf& ShelfFor(glm::ivec2 size);
    unsigned AddTexture(glm::ivec2 size);
    TextureRegion Pack(const Bitmap& bitmap);

    PortraitPainter paintPortrait;
    std::vector<GlObject> textures;
    int pixelsHeld = 0;
    std::vector<Shelf> shelves;
    AssetCache<std::map<int, TextureRegion>> sprites; // by the length of the longer side
    AssetCache<Bitmap> portraits;
    AssetCache<GlObject> tiles;
    std::unordered_map<char32_t, TextureRegion> glyphs;
    std::optional<TextureRegion> white;
};
