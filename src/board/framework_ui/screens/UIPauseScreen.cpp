/*
 * Stops game time while the pause menu is up and binds its buttons. Show and Hide pair the freeze
 * with the screen's fade through the shared instance.
 */
#include "board/framework_ui/screens/UIPauseScreen.hpp"

#include "engine/scene/SceneObject.hpp"
#include "level_flow/GameControl.hpp"

namespace {

auto& instance = ProcessWide<Ref<UIPauseScreen>>();

} // namespace

void UIPauseScreen::Show() {
    if (!instance) return;
    instance->freeze.Begin();
    instance->ShowScreen();
}

void UIPauseScreen::Hide() {
    if (!instance) return;
    instance->freeze.End();
    instance->HideScreen();
}

bool UIPauseScreen::IsActive() {
    return instance && instance->Owner().IsActiveSelf();
}

void UIPauseScreen::OnCreated() {
    UIScreen::OnCreated();
    instance = this;
}

void UIPauseScreen::OnFirstFrame() {
    // Resuming goes through Hide, which also gives the game its speed back.
    buttonResume.Bind(Hide);
    buttonRestart.Bind(GameControl::RestartLevel);
    buttonMainMenu.Bind(GameControl::MainMenu);
    HideScreen(true);
}
