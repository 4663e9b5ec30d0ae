/*
 * Announces the result of a level and binds the buttons to GameControl. Show and Hide go through
 * the shared instance, which OnCreated sets.
 */
#include "board/framework_ui/screens/UIGameOverScreen.hpp"

#include "engine/ui/widgets/Label.hpp"
#include "level_flow/GameControl.hpp"

namespace {

auto& instance = ProcessWide<Ref<UIGameOverScreen>>();

} // namespace

void UIGameOverScreen::Show(bool playerWon) {
    if (!instance) return;
    instance->lbGameOverMsg->SetText(playerWon ? "Level Completed" : "Game Over");
    instance->buttonContinue.SetInteractable(playerWon);
    instance->ShowScreen();
}

void UIGameOverScreen::Hide() {
    if (instance) instance->HideScreen();
}

void UIGameOverScreen::OnCreated() {
    UIScreen::OnCreated();
    instance = this;
}

void UIGameOverScreen::OnFirstFrame() {
    buttonContinue.Bind(GameControl::NextLevel);
    buttonRestart.Bind(GameControl::RestartLevel);
    buttonMainMenu.Bind(GameControl::MainMenu);
    // Has to be instant: a fading hide returns early for a screen that was not shown.
    HideScreen(true);
}
