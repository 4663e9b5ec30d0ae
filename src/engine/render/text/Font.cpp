/*
 * Measures the glyphs of one typeface through SDL_ttf and turns their shapes into distance fields.
 * A single `Face` holds the open font and remembers metrics and kernings, which are worked out on
 * first request. For a field, `PaddedInk` draws the glyph at three times the field's resolution
 * with a margin, `EdgeDistances` finds how far a pixel is from the edge, and `DistanceField`
 * averages samples of that into each smaller pixel.
 */
#include "engine/render/text/Font.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/core/Errors.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/SdlSurface.hpp"

namespace {

constexpr int Oversampling = 3;
constexpr int PixelsPerEm = Font::FieldPixelsPerEm * Oversampling;
// 0.25 of 192 pixels is 48, a margin of 16 pixels in the finished field.
constexpr int ReachPixels = static_cast<int>(Font::Reach * PixelsPerEm);

// All that it remembers follows from the font file, so it outlives a relaunch.
class Face {
public:
    Face() {
        // A failure of either call leaves a null font and ends in the same throw. The static in
        // `TheFace` then stays unbuilt, so the next use tries again.
        font = TTF_Init() == 0 ? TTF_OpenFont(MERGEHOLD_FONT, PixelsPerEm) : nullptr;
        if (!font) throw FatalError(fmt::format("cannot load the font {}: {}", MERGEHOLD_FONT, TTF_GetError()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font;
    // `Metrics` hands out references into this map. They survive later insertions, but would not
    // survive an erase.
    std::unordered_map<char32_t, Font::Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
};

Face& TheFace() {
    static Face face;
    return face;
}

// In pixels, between two upright stems so that no overhang counts.
int WidthBetweenStems(std::initializer_list<char32_t> codes) {
    std::basic_string<Uint16> text{'H'};
    for (const char32_t code : codes) text += static_cast<Uint16>(code);
    text += 'H';
    int width = 0;
    TTF_SizeUNICODE(TheFace().font, text.c_str(), &width, nullptr);
    return width;
}

// For each pixel, the distance to the nearest one that is on the other side of the glyph's edge; negative outside.
class EdgeDistances {
public:
    explicit EdgeDistances(const Bitmap& shape) : shape(shape), alongRows(shape.pixels.size()) {
        for (int y = 0; y < shape.height; ++y) {
            int run = ReachPixels;
            for (int x = 0; x < shape.width; ++x) {
                // Counts the pixels since the last change of side; a row starts beyond reach
                // because no edge is known yet. The pass back then takes in edges to the right:
                // for two pixels outside and three inside, 49 50 1 2 3 becomes 2 1 1 2 3.
                run = x > 0 && Inside(x, y) != Inside(x - 1, y) ? 1 : run + 1;
                AlongRow(x, y) = run;
            }
            for (int x = shape.width - 2; x >= 0; --x) {
                AlongRow(x, y) =
                    std::min(AlongRow(x, y), Inside(x, y) != Inside(x + 1, y) ? 1 : AlongRow(x + 1, y) + 1);
            }
        }
    }

    float At(int x, int y) {
        const bool inside = Inside(x, y);
        int least = ReachPixels * ReachPixels;
        // Works outwards row by row on squared distances, and stops once the row offset alone is
        // no better than the least found. The starting value caps the result at the reach.
        for (int dy = 0; dy * dy < least; ++dy) {
            for (const int row : {y - dy, y + dy}) {
                if (row < 0 || row >= shape.height) continue;
                const int dx = Inside(x, row) == inside ? AlongRow(x, row) : 0;
                least = std::min(least, dx * dx + dy * dy);
            }
        }
        // The edge runs midway between two pixel centres, so neighbours across it get 0.5 and
        // -0.5.
        return (std::sqrt(static_cast<float>(least)) - 0.5f) * (inside ? 1.f : -1.f);
    }

private:
    bool Inside(int x, int y) const { return shape.At(x, y).a >= 128; }
    int& AlongRow(int x, int y) { return alongRows[static_cast<std::size_t>(y) * shape.width + x]; }

    const Bitmap& shape;
    std::vector<int> alongRows;
};

// The glyph's ink with `ReachPixels` of room around it.
Bitmap PaddedInk(char32_t code) {
    const Bitmap cell = ToBitmap(SdlSurface(TTF_RenderGlyph32_Blended(TheFace().font, code, {255, 255, 255, 255})));
    // These start crossed over, so for a glyph without ink the copying loops below do nothing.
    glm::ivec2 first{cell.width, cell.height};
    glm::ivec2 last{-1, -1};
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            if (cell.At(x, y).a == 0) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), std::max(last.y, y)};
        }
    }
    const glm::ivec2 ink(Font::Metrics(code).ink.Size() * float{PixelsPerEm});
    // Rounds up to whole blocks of three pixels. When `last - first` is 100, the ink is 101 pixels
    // wide and needs 197 with its margins; 199 / 3 gives 66 blocks, or 198 pixels.
    const glm::ivec2 size = (glm::max(ink, last - first) + 2 * ReachPixels + Oversampling) / Oversampling;
    Bitmap padded(size.x * Oversampling, size.y * Oversampling);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            padded.At(x - first.x + ReachPixels, y - first.y + ReachPixels) = cell.At(x, y);
        }
    }
    return padded;
}

} // namespace

const Font::Glyph& Font::Metrics(char32_t code) {
    const auto [entry, isNew] = TheFace().glyphs.try_emplace(code);
    if (isNew) {
        glm::ivec2 min;
        glm::ivec2 max;
        int advance = 0;
        TTF_GlyphMetrics32(TheFace().font, code, &min.x, &max.x, &min.y, &max.y, &advance);
        constexpr float Em = PixelsPerEm;
        entry->second = {static_cast<float>(advance) / Em, {Vec2(min) / Em, Vec2(max) / Em}};
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The font keeps its pairs where only whole-string layout looks, so they are measured. After an f that would
    // measure a ligature, which is never drawn.
    const auto [entry, isNew] = TheFace().kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && left != 'f') {
        // The width the pair would have without kerning. If H, left and right advance by 140, 100
        // and 90, this is 380 + 370 - 280 = 470; a measured 458 then means -12 pixels, or -0.0625
        // em.
        const int apart = WidthBetweenStems({left}) + WidthBetweenStems({right}) - WidthBetweenStems({});
        entry->second = static_cast<float>(WidthBetweenStems({left, right}) - apart) / PixelsPerEm;
    }
    return entry->second;
}

Bitmap Font::DistanceField(char32_t code) {
    const Bitmap ink = PaddedInk(code);
    EdgeDistances distances(ink);
    Bitmap field(ink.width / Oversampling, ink.height / Oversampling);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // Four samples smooth away the steps of the coarse shape.
            float sum = 0;
            // They lie evenly around the middle of the three by three block, so their mean stands
            // for its centre.
            for (const glm::ivec2& at : {glm::ivec2{0, 1}, {2, 1}, {1, 0}, {1, 2}}) {
                sum += distances.At(x * Oversampling + at.x, y * Oversampling + at.y);
            }
            // The edge itself comes out at 0.25 / 0.33, about 0.76, and not at a half, because the
            // field reaches further outside than inside.
            const float value = Clamp01((sum / 4 / PixelsPerEm + Reach) / (Reach + Depth));
            field.At(x, y) = Bitmap::Pixel(Vec4(value * 255 + 0.5f));
        }
    }
    return field;
}
