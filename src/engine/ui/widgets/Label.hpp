#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text/TextLayout.hpp"
#include "engine/ui/UiRect.hpp"

// Text in its rectangle. It knows the tags <color=#rrggbbaa>, <b> and <i>, in either case, and their closing forms.
// Unlike other graphics it lets the pointer through unless told otherwise.
class Label final : public Graphic {
public:
    float fontSize = 48;
    Anchor align = Anchor::Centre;
    // Width in canvas units.
    float outline = 0;
    Color outlineColor{0.122f, 0.106f, 0.239f};
    // How far a copy in the outline's colour is dropped below the text.
    float shadow = 0;
    float lineSpacing = 1;
    // Breaks lines at the rectangle's width.
    bool wrap = false;
    // Makes text that would not fit the rectangle smaller.
    bool shrink = false;
    bool tags = true;
    // A bar after the last character, for input fields.
    bool caret = false;

    Label() { blocksPointer = false; }

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    // The room that the text takes at `fontSize`; a wrapping label's is for its present width.
    Vec2 PreferredSize() const;

    void OnEnabled() override;
    void Paint(DrawList& list, const UiScope& scope) const override;

private:
    struct Typeset {
        TextStyle style;
        Rect box;
        TextLayout layout;
    };

    TextStyle Style() const;
    void FitRect();

    std::string text;
    // Keeps the rectangle at the preferred size; with `wrap`, only its height.
    bool fit = false;

    mutable std::optional<Typeset> typeset;

    FIELDS(Label, Graphic, text, fontSize, align, outline, outlineColor, shadow, lineSpacing, wrap, shrink, tags, fit)
};
