#pragma once

#include "shell/popups/Popup.hpp"

class InputField;
class Label;
class Slider;

// The debug screen. Its only entry is a button that the HUD keeps hidden.
class CheatUI final : public Popup {
public:
    CheatUI() : Popup({.reported = false}) {}

    void OnCheatStage();
    void OnCheatGold();
    // The entry is a segment's index, 0 or 1.
    void OnCheatSegment();
    // In quarters: 4 is the normal speed.
    void OnCheatCreepSpeed(float value);
    void OnShowHideUI();

    void OnCreated() override;

    Ref<InputField> stageInput;
    Ref<Button> stageButton;
    Ref<InputField> goldInput;
    Ref<Button> goldButton;
    Ref<InputField> segmentInput;
    Ref<Button> segmentButton;
    Ref<Label> segmentText;
    Ref<Button> closeBg;
    Ref<Slider> creepSpeedMulSlider;
    Ref<Label> creepSpeedValue;
    Ref<Button> showHideUIButton;
    Ref<SceneObject> topBarUI;

private:
    void OnShown() override { ShowSegment(); }
    void OnHidden() override;
    void ShowSegment();

    FIELDS(CheatUI, Popup, stageInput, stageButton, goldInput, goldButton, segmentInput, segmentButton, segmentText,
           closeBg, creepSpeedMulSlider, creepSpeedValue, showHideUIButton, topBarUI)
};
