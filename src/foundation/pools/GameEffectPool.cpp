/*
 * Lends out board effects from one idle queue per type and shows floating texts from a separate
 * capped list. A borrowed effect must come back through `ReturnToEffectPool`, whereas a text is
 * found again by its own availability flag.
 */
#include "foundation/pools/GameEffectPool.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/ui/UiRect.hpp"
#include "foundation/pools/TextFX.hpp"

SceneObject* GameEffectPool::GetEffectByType(GameEffectType type) {
    if (type == GameEffectType::TextFX) return nullptr;
    SceneObject* effect = poolEff[type].Pop();
    if (!effect) {
        const auto fx = std::ranges::find(fxList, type, &FX::type);
        if (fx == fxList.end()) return nullptr;
        effect = &Instantiate(*fx->effect, &Owner());
    }
    isIdle.Set(*effect, false);
    effect->SetActive(true);
    return effect;
}

void GameEffectPool::ReturnToEffectPool(GameEffectType type, SceneObject& effect) {
    if (const bool* idle = isIdle.Find(effect); idle && *idle) return;
    // Set before the deactivation below, so a return that this sets off finds the effect idle and
    // stops at the check above.
    isIdle.Set(effect, true);
    effect.SetParent(&Owner());
    poolEff[type].Push(effect);
    effect.SetActive(false);
}

void GameEffectPool::SetTextFX(Vec3 worldPosition, const std::string& text) {
    if (TextFX* textFX = AvailableText()) {
        textFX->Show(UiRect::Of(*uiFXHolder).ScreenToLocal(Vec2(mainCam->WorldToScreen(worldPosition))), text);
    }
}

void GameEffectPool::OnCreated() {
    mainCam = Camera::Main();
}

TextFX* GameEffectPool::AvailableText() {
    // Destroyed texts go first: they must not be dereferenced below or count towards `maxNumOfFX`.
    std::erase(textList, nullptr);
    for (const Ref<TextFX>& text : textList) {
        if (text->IsAvailable()) return text.Get();
    }
    if (std::ssize(textList) >= maxNumOfFX) return nullptr;
    return textList.emplace_back(Instantiate(*textTemplate, uiFXHolder.Get())).Get();
}
