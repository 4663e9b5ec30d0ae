/*
 * Shows a stage as a number or a skull and animates its ring, each new fill killing the tween
 * before it.
 */
#include "shell/hud/WaveProgressBubble.hpp"

#include "engine/animation/Tweens.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"

void WaveProgressBubble::SetNum(int num, bool shouldAppear) {
    // Read once, before the first hide: a hidden bubble has scale 0, which would otherwise be
    // taken for the full size.
    if (!ogScale) ogScale = scalerTransform->LocalScale().x;
    SetFill(0);
    scalerTransform->SetLocalScale(shouldAppear ? *ogScale : 0);
    skullIcon->SetActive(IsBossStage(num));
    waveNum->Owner().SetActive(!IsBossStage(num));
    waveNum->SetText(std::to_string(num));
}

void WaveProgressBubble::SetFill(float amount) {
    tweener.Kill();
    tweener = Tweens::Fill(*fillImage, Clamp01(amount), 0.2f).SetEase(Ease::Linear);
}
