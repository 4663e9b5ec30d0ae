/*
 * Draws text from a cached layout and can fit its rectangle to that text. `Paint` rebuilds the
 * layout when the style or the bounds differ from the cached ones, so public fields need no
 * setter. The rectangle is fitted only on enabling and when `SetText` changes the text.
 */
#include "engine/ui/widgets/Label.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

constexpr float SmallestShrink = 0.25f;
constexpr Rect CaretInEms{{0.04f, -0.1f}, {0.11f, 0.8f}};

} // namespace

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    // The cache compares style and box but not the text, so without this the old text would stay
    // on screen.
    typeset.reset();
    FitRect();
}

Vec2 Label::PreferredSize() const {
    return TextLayout::Measure(text, Style(), wrap ? UiRect::BoundsAt(&Owner()).Size().x : Infinity);
}

void Label::OnEnabled() {
    FitRect();
}

void Label::Paint(DrawList& list, const UiScope& scope) const {
    if (text.empty() && !caret) return;
    const TextStyle style = Style();
    if (!typeset || typeset->style != style || typeset->box != scope.bounds) {
        typeset = Typeset{style, scope.bounds, TextLayout(text, style, scope.bounds)};
    }
    // Alpha travels apart from the colour: 0.5 under a tint of 0.5 gives an opaque colour and an
    // opacity of 0.25.
    list.AddText(typeset->layout, {.color = (color * scope.tint).WithAlpha(1),
                                   .outlineColor = outlineColor,
                                   .outlineWidth = outline,
                                   .shadowOffset = {0, -shadow},
                                   .opacity = color.a * scope.tint.a});
    if (caret) {
        const TextLayout& layout = typeset->layout;
        // At a layout size of 40 the bar spans 1.6 to 4.4 units right of the text's end.
        list.AddQuad({layout.end + CaretInEms.min * layout.size, layout.end + CaretInEms.max * layout.size}, nullptr,
                     color * scope.tint);
    }
}

TextStyle Label::Style() const {
    const Vec2 side = AnchorSpan(align).Centre();
    return {.size = fontSize,
            .minSize = shrink ? fontSize * SmallestShrink : 0,
            .align = side.x == 0 ? TextAlign::Left : (side.x == 1 ? TextAlign::Right : TextAlign::Centre),
            .anchor = side.y == 0 ? TextAnchor::Bottom : (side.y == 1 ? TextAnchor::Top : TextAnchor::Middle),
            .lineSpacing = lineSpacing,
            .wrap = wrap,
            .tags = tags};
}

void Label::FitRect() {
    if (!fit) return;
    UiRect& rect = UiRect::Of(Owner());
    const Vec2 preferred = PreferredSize();
    // A wrapping label keeps its width, because its preferred height was measured for that width.
    rect.SetSize({wrap ? rect.Size().x : preferred.x, preferred.y});
}
