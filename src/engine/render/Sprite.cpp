/*
 * Reads SVG files into sprites and turns sprites into bitmaps. Decode takes the size and the slice
 * border from the root tag and keeps the text; Rasterize gets that text through SvgText, which
 * follows the source and swaps colours, then rewrites the root tag to the wanted pixel size before
 * SDL_image draws it. Portraits have no text and come out blank here.
 */
#include "engine/render/Sprite.hpp"

#include <sstream>
#include <string_view>
#include <vector>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/Errors.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/SdlSurface.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

// From "<svg" up to its closing bracket.
std::string_view RootTag(std::string_view svg) {
    // A missing "<svg" leaves `begin` at npos, from which the next search fails too, so one check
    // covers both.
    const std::size_t begin = svg.find("<svg");
    const std::size_t end = svg.find('>', begin);
    if (end == std::string_view::npos) throw ContentError("not an SVG file");
    // The slash of a self-closing tag is left out, so that attributes can be added at the end. The
    // result points into `svg`.
    return svg.substr(begin, end - begin - (svg[end - 1] == '/' ? 1 : 0));
}

std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
    const std::string key = fmt::format("{}=", attribute);
    // A match counts only after a blank, so that "width=" isn't found within "stroke-width=".
    std::size_t at = tag.find(key);
    while (at != std::string_view::npos && tag[at - 1] > ' ') at = tag.find(key, at + 1);
    if (at == std::string_view::npos) return {};

    std::istringstream text{std::string(tag.substr(at + key.size()))};
    text.ignore(); // the quote
    std::vector<float> numbers;
    // Stops at the first thing that isn't a number, normally the closing quote: "0 0 24 24" gives
    // four.
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

} // namespace

std::unique_ptr<Sprite> Sprite::Decode(std::string text) {
    auto sprite = std::make_unique<Sprite>();
    const std::string_view tag = RootTag(text);

    const std::vector<float> width = Numbers(tag, "width");
    const std::vector<float> height = Numbers(tag, "height");
    const std::vector<float> viewBox = Numbers(tag, "viewBox");
    // Width and height count only as a pair; otherwise a viewBox of "0 0 24 24" makes the sprite
    // 24 by 24.
    if (!width.empty() && !height.empty()) {
        sprite->size = {width[0], height[0]};
    } else if (viewBox.size() == 4) {
        sprite->size = {viewBox[2], viewBox[3]};
    } else {
        throw ContentError("an SVG sprite needs a width and a height, or a viewBox");
    }

    std::vector<float> border = Numbers(tag, "data-border");
    // One number serves all four sides, and a missing attribute means no border. Four are read as
    // left, bottom, right, top.
    if (border.size() <= 1) border.assign(4, border.empty() ? 0 : border[0]);
    if (border.size() != 4) throw ContentError("data-border takes one number or four");
    sprite->border = {border[0], border[1], border[2], border[3]};

    // `tag` points into `text`, so the move has to wait until the last attribute has been read.
    sprite->svg = std::move(text);
    return sprite;
}

const SceneObject* Sprite::Look() const {
    return look.Get();
}

std::string Sprite::SvgText() const {
    // The source's own recolouring comes first, and this sprite's works on its result.
    const std::string original = source ? source->SvgText() : svg;
    // In one pass, so that two colours can trade places.
    std::string text;
    for (std::size_t at = 0; at < original.size();) {
        // An empty key would match everywhere without moving `at` on, and the loop would never
        // end. Keys are tried in sorted order, so one that begins a longer one wins over it.
        const auto match = std::ranges::find_if(recolor, [&](const auto& change) {
            return !change.first.empty() && original.compare(at, change.first.size(), change.first) == 0;
        });
        if (match == recolor.end()) {
            text += original[at++];
        } else {
            text += match->second;
            at += match->first.size();
        }
    }
    return text;
}

Bitmap Sprite::Rasterize(int width, int height) const {
    std::string text = SvgText();
    if (text.empty()) return {width, height};

    // Later attributes win, and these make the drawing fill the bitmap to its last pixel.
    const std::string_view tag = RootTag(text);
    std::string fit = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
    // Without a viewBox a new size would change the canvas but not the drawing. For a 64 by 32
    // sprite, "0 0 64 32" makes it grow fourfold in a bitmap of 256 by 128.
    if (Numbers(tag, "viewBox").empty()) fit += fmt::format(R"( viewBox="0 0 {} {}")", Size().x, Size().y);
    // The offset is worked out before the insertion, after which `tag` may no longer be used.
    text.insert(static_cast<std::size_t>(tag.data() - text.data()) + tag.size(), fit);

    // The stream reads `text` in place, so the string must stay unchanged until the stream is
    // closed. The loader leaves closing to its caller.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    const SdlSurface surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return ToBitmap(surface);
}

void Sprite::Validate() const {
    // The two negations are equal when both or neither are set. Sprites read from a file carry
    // their own text and skip this test.
    if (svg.empty() && !source == !look) throw ContentError("a sprite needs either a source or a look");
    if (source && source->svg.empty()) throw ContentError("a sprite's source must be an SVG file");
    if (size.x <= 0 || size.y <= 0) throw ContentError("a sprite's size must be positive");
}
