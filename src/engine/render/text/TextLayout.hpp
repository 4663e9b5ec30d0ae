#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Fields.hpp"
#include "engine/core/Math.hpp"

enum class TextAlign { Left, Centre, Right };
ENUM_NAMES(TextAlign, Left, Centre, Right)
enum class TextAnchor { Top, Middle, Bottom };
ENUM_NAMES(TextAnchor, Top, Middle, Bottom)

// What decides where the glyphs go.
struct TextStyle {
    float size = 40;   // the em; capitals are about 0.7 of it
    float minSize = 0; // above 0, the text shrinks as far as this to fit its box
    TextAlign align = TextAlign::Centre;
    TextAnchor anchor = TextAnchor::Middle;
    float lineSpacing = 1;
    bool wrap = true;
    bool tags = true; // <b>, <i> and <color=#rrggbb> or <color=red>; anything else in angle brackets is text

    bool operator==(const TextStyle&) const = default;
};

// How they are painted. Lengths are in the units of the text's size; an outline reaches 0.2 em at most.
struct TextPaint {
    Color color;
    Color outlineColor{0.13f, 0.18f, 0.29f};
    float outlineWidth = 0;
    Vec2 shadowOffset; // a second outline under the first
    float opacity = 1;
};

struct PlacedGlyph {
    char32_t code = 0;
    Vec2 pen; // on the baseline
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
};

// UTF-8 text set in a box. It needs no window; keep it until the text, the style or the box changes.
struct TextLayout {
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    // The size that the text asks for, unshrunk.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Infinity);

    std::vector<PlacedGlyph> glyphs; // without the blanks
    float size = 0;                  // after shrinking
    int lineCount = 0;
    Vec2 extent;
    Vec2 end; // the pen after the last character: the place of a caret
};
