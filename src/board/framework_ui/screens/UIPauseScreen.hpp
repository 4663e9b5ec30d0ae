/*
 * Declares the pause menu, whose static calls act on the current instance.
 */
#pragma once

#include "board/framework_ui/screens/UIScreen.hpp"
#include "board/framework_ui/widgets/UIObject.hpp"

class Slider;

class UIPauseScreen final : public UIScreen {
public:
    static void Show();
    static void Hide();
    static bool IsActive();

    void OnCreated() override;
    void OnFirstFrame() override;

    // For a game to connect; the screen itself sets no volume.
    Ref<Slider> sliderVolumeSFX;
    Ref<Slider> sliderVolumeUI;
    UIButton buttonResume;
    UIButton buttonRestart;
    UIButton buttonMainMenu;

private:
    // Show begins it and Hide ends it, so a path that closes the screen without Hide would leave
    // game time stopped.
    TimeFreeze freeze;

    FIELDS(UIPauseScreen, Component, sliderVolumeSFX, sliderVolumeUI, buttonResume, buttonRestart, buttonMainMenu)
};
