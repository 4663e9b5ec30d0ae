/*
 * Decodes UTF-8 text into characters that each carry the look in force where they stand.
 * `ReadRichText` offers whatever stands between angle brackets to `OpenTags`, which either changes
 * its state or refuses; refused text is read on as plain characters. Pens are left at their
 * default for the layout to fill in.
 */
#include "engine/render/text/RichText.hpp"

#include <bit>
#include <cctype>
#include <string>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000"}, {"white", "#fff"},  {"grey", "#888"},   {"red", "#f44"},    {"green", "#4c4"},
    {"blue", "#49f"},  {"yellow", "#fd4"}, {"orange", "#f93"}, {"purple", "#a6f"}, {"cyan", "#4ef"},
};

std::optional<Color> ReadColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, hex] : NamedColors) {
        if (value == name) return Color::Parse(hex);
    }
    return Color::Parse(value);
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence; a single one marks a
    // continuation byte without a start. For the bytes c3 a9 the length is 2, the mask 1f leaves
    // 3, and 3 << 6 | 29 gives e9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text` and is read afresh, so c3 followed by a
        // letter gives a question mark and that letter.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

class OpenTags {
public:
    // False when it is not a tag after all.
    bool Apply(std::string_view written) {
        std::string tag(written);
        for (char& letter : tag) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        constexpr std::string_view ColorTag = "color=";
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "/color") {
            // Colours nest, so the one before comes back; bold and italic are mere switches that
            // one closing tag turns off. A closing tag with nothing open still counts as a tag.
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(ColorTag) ? ReadColor(tag.substr(ColorTag.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    PlacedGlyph Dress(char32_t code) const {
        return {code, {}, colors.empty() ? std::nullopt : std::optional(colors.back()), bold, italic};
    }

private:
    std::vector<Color> colors;
    bool bold = false;
    bool italic = false;
};

} // namespace

std::vector<PlacedGlyph> ReadRichText(std::string_view text, bool tags) {
    std::vector<PlacedGlyph> characters;
    OpenTags open;
    while (!text.empty()) {
        const std::size_t close = tags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        // After a refusal only the '<' is taken as text, so in `<<b>` the second bracket still
        // opens a tag.
        if (close != std::string_view::npos && open.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else if (const char32_t code = TakeCharacter(text); code == '\t') {
            characters.push_back(open.Dress(' '));
        } else if (code >= ' ' || code == '\n') {
            characters.push_back(open.Dress(code));
        }
    }
    return characters;
}
