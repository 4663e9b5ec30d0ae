/*
 * Shows one text through a single tween sequence and clears its availability flag until that
 * completes.
 */
#include "foundation/pools/TextFX.hpp"

#include "engine/animation/Tweens.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Label.hpp"

namespace {

constexpr Vec2 StartOffset{0, 50};

} // namespace

void TextFX::Show(Vec2 position, const std::string& textContent) {
    isAvailable = false;
    text->SetText(textContent);
    // The previous run faded the text out, so its color is reset.
    text->color = {};
    rect->SetAnchoredPosition(position + StartOffset);
    Owner().SetActive(true);

    SceneObject& body = rect->Owner();
    // With the defaults it rises until 0.6 s, grows until 0.2, shrinks to nothing until 0.8 and
    // fades from 0.6 to 0.8.
    Sequence(*this)
        .Append(Tweens::LocalMoveY(body, body.LocalPosition().y + moveUpAmount, moveTweenTime))
        .Join(Tweens::Scale(body, scaleUpAmount, scaleTweenTime))
        .Insert(scaleTweenTime, Tweens::Scale(body, 0.f, moveTweenTime))
        .Insert(moveTweenTime, Tweens::Fade(*text, 0, fadeTweenTime))
        .OnComplete([this] {
            Owner().SetActive(false);
            rect->Owner().SetLocalScale(1);
            isAvailable = true;
        });
}
