/*
 * Breaks text into lines, shrinks it if it must fit, and gives each visible glyph a pen position
 * in the box. The constructor and `Measure` share `Break`, which works in ems: widths are divided
 * by the size going in and extents multiplied by it coming out. Lines are only views of the
 * characters from `ReadRichText`, so that vector must outlive them.
 */
#include "engine/render/text/TextLayout.hpp"

#include <span>

#include "engine/render/text/Font.hpp"
#include "engine/render/text/RichText.hpp"

namespace {

constexpr float LineHeight = 1.1f;
// Keeps outlined letters apart.
constexpr float Tracking = 0.015f;
constexpr float BoldWidening = 0.03f;
constexpr float ShrinkStep = 0.96f;
// A box made from a measured width must hold that text in spite of rounding.
constexpr float Slack = 1e-3f;

// Lengths are ems.
struct Line {
    std::span<const PlacedGlyph> characters;
    float width = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    bool splitsWord = false;

    Vec2 Extent(float lineSpacing) const {
        // There is at least one line, even for empty text, since `Break` adds one before it
        // returns. The first takes its full height and only later ones are spaced: three lines at
        // a spacing of 1.5 take 1.1 * (1 + 3) = 4.4 ems.
        return {std::ranges::max(lines, {}, &Line::width).width,
                LineHeight * (1 + static_cast<float>(lines.size() - 1) * lineSpacing)};
    }
};

float Advance(std::span<const PlacedGlyph> characters, std::size_t index) {
    const PlacedGlyph& glyph = characters[index];
    const bool paired = index + 1 < characters.size() && characters[index + 1].code != '\n';
    return Font::Metrics(glyph.code).advance + Tracking + (glyph.bold ? BoldWidening : 0) +
           (paired ? Font::Kerning(glyph.code, characters[index + 1].code) : 0);
}

// Breaks at the last blank that fits, and inside a word only when it is wider than a whole line.
Paragraphs Break(std::span<const PlacedGlyph> rest, float maxWidth) {
    Paragraphs result;
    for (;;) {
        std::size_t count = 0;
        float width = 0;
        std::optional<Line> toLastBlank;
        for (; count < rest.size() && rest[count].code != '\n'; ++count) {
            // Noted before the width is tested, so a blank that no longer fits can itself be the
            // break and adds nothing to the line's width.
            if (rest[count].code == ' ') toLastBlank = Line{rest.first(count), width};
            const float advance = Advance(rest, count);
            // A line takes at least one character, however narrow the box; otherwise the loop
            // would not end.
            if (count > 0 && width + advance > maxWidth + Slack) break;
            width += advance;
        }
        const bool overflows = count < rest.size() && rest[count].code != '\n';
        result.lines.push_back(overflows && toLastBlank ? *toLastBlank : Line{rest.first(count), width});
        if (count == rest.size()) return result;

        const bool inWord = overflows && !toLastBlank;
        result.splitsWord |= inWord;
        // Skips the blank or line feed at the break, but nothing inside a word. A final line feed
        // leaves an empty rest, which becomes an empty last line.
        rest = rest.subspan(result.lines.back().characters.size() + (inWord ? 0 : 1));
    }
}

// How far along the spare room the text starts: 0, a half or 1.
template <class Alignment>
float Share(Alignment alignment) {
    // Relies on the order of the enumerators: the start must be 0, the middle 1 and the end 2.
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : size(style.size) {
    if (size <= 0) return;

    const std::vector<PlacedGlyph> characters = ReadRichText(text, style.tags);
    Paragraphs paragraphs;
    // From 40 with a minimum of 36, this tries 40, 38.4, 36.86 and 36, and keeps the last even if
    // it does not fit. Without a minimum there is one pass.
    for (;; size = std::max(style.minSize, size * ShrinkStep)) {
        paragraphs = Break(characters, style.wrap ? box.Size().x / size : Infinity);
        extent = paragraphs.Extent(style.lineSpacing) * size;
        const Vec2 room = box.Size() + Slack * size;
        const bool fits = extent.x <= room.x && extent.y <= room.y && !paragraphs.splitsWord;
        if (fits || style.minSize <= 0 || size <= style.minSize) break;
    }
    lineCount = static_cast<int>(paragraphs.lines.size());

    // Capitals sit in the middle of their line.
    const float top = box.max.y - (box.Size().y - extent.y) * Share(style.anchor);
    // With capitals 0.7 em high the baseline lies 0.9 em below the line's top, leaving 0.2 em
    // above and below them.
    float baseline = top - (LineHeight + Font::Metrics('H').ink.max.y) / 2 * size;
    for (const Line& line : paragraphs.lines) {
        end = {box.min.x + (box.Size().x - line.width * size) * Share(style.align), baseline};
        for (std::size_t i = 0; i < line.characters.size(); ++i) {
            if (line.characters[i].code != ' ') glyphs.emplace_back(line.characters[i]).pen = end;
            end.x += Advance(line.characters, i) * size;
        }
        baseline -= LineHeight * style.lineSpacing * size;
    }
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    if (style.size <= 0) return {};
    const std::vector<PlacedGlyph> characters = ReadRichText(text, style.tags);
    return Break(characters, style.wrap ? maxWidth / style.size : Infinity).Extent(style.lineSpacing) * style.size;
}
