/*
 * Declares the end-of-level screen, driven through two static calls that find the current
 * instance.
 */
#pragma once

#include "board/framework_ui/screens/UIScreen.hpp"
#include "board/framework_ui/widgets/UIObject.hpp"

class UIGameOverScreen final : public UIScreen {
public:
    static void Show(bool playerWon);
    static void Hide();

    void OnCreated() override;
    void OnFirstFrame() override;

    Ref<Label> lbGameOverMsg;
    // Show makes it pressable after a win and blocks it after a loss.
    UIButton buttonContinue;
    UIButton buttonRestart;
    UIButton buttonMainMenu;

    FIELDS(UIGameOverScreen, Component, lbGameOverMsg, buttonContinue, buttonRestart, buttonMainMenu)
};
