#pragma once

#include <vector>

#include "board/framework_ui/screens/UIScreen.hpp"
#include "board/framework_ui/widgets/UIObject.hpp"

class Slider;
class UnitTower;

// The panel of the selected tower: its upgrades, its sale and how it picks targets.
class UITowerSelect final : public UIScreen {
public:
    static constexpr int UpgradeButtonCount = 3;

    static void Show(UnitTower& tower, bool instant = false);
    static void Hide(bool instant = false);
    // Clears the unit selection and hides the panel.
    static void Deselect();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Validate() const override;

    bool showTowerLevel = false;
    Ref<Label> lbTowerName;
    Ref<Label> lbTowerDesp;
    bool allowTargetModeSwitch = false;
    Ref<SceneObject> targetModeObj;
    UIButton buttonTargetMode;
    bool allowTargetDirSwitch = false;
    Ref<SceneObject> targetDirObj;
    Ref<Slider> sliderTargetDir;
    Ref<Label> lbTargetDir;
    // The scene has the first.
    std::vector<UIButton> upgradeButtons;
    UIButton buttonSell;

private:
    // In touch mode the first press explains; otherwise hovering does.
    void BindAction(UIButton& button, std::function<void(Vec3 corner)> explain, std::function<void()> act);
    void UpdateDisplay();
    void UpdateActions();
    void UpdateTargeting();
    void Upgrade(int idx);
    void Sell();
    void TurnTo(float degrees);

    Ref<UnitTower> sTower;
    TouchConfirmation confirmation;
    bool isConstructing = false;

    FIELDS(UITowerSelect, Component, showTowerLevel, lbTowerName, lbTowerDesp, allowTargetModeSwitch, targetModeObj,
           buttonTargetMode, allowTargetDirSwitch, targetDirObj, sliderTargetDir, lbTargetDir, upgradeButtons,
           buttonSell)
};
