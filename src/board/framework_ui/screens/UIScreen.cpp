/*
 * Gives screens a shared fade and input blocking through one CanvasGroup, and lets them stop game
 * time. OnCreated has to run before a show or hide, as it fetches that group.
 */
#include "board/framework_ui/screens/UIScreen.hpp"

#include "board/framework_ui/UI.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiRect.hpp"

void UIScreen::OnCreated() {
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    canvasGroup->alpha = 0;
    UiRect::Of(Owner()).SetAnchoredPosition({});
}

void UIScreen::ShowScreen(bool instant, float duration) {
    shown = true;
    canvasGroup->interactable = canvasGroup->blocksPointer = true;
    Vorn::UI::FadeIn(*canvasGroup, instant ? 0 : duration, &Owner());
}

void UIScreen::HideScreen(bool instant, float duration) {
    if (!shown && !instant) return;
    shown = false;
    canvasGroup->blocksPointer = false;
    Vorn::UI::FadeOut(*canvasGroup, instant ? 0 : duration, &Owner());
}

void TimeFreeze::Begin() {
    // A second Begin keeps the first saved speed; saving again would store 0, and End would leave
    // the game stopped.
    if (!cachedTimeScale) cachedTimeScale = Time::Scale();
    Time::SetScale(0);
}

void TimeFreeze::End() {
    if (cachedTimeScale) Time::SetScale(*cachedTimeScale);
    cachedTimeScale.reset();
}
