/*
 * Runs the panel of the selected tower. Show stores the tower and fills the panel, and OnFrame
 * refreshes it when construction starts or ends, or closes it once the tower is gone. Upgrade and
 * sell buttons share BindAction, which explains an action in the tooltip and carries it out on a
 * confirmed press. A successful action ends in Deselect, which clears the selection and hides both
 * panel and tooltip.
 */
#include "board/framework_ui/screens/UITowerSelect.hpp"

#include <array>

#include <fmt/core.h>

#include "board/framework_ui/UIControl.hpp"
#include "board/framework_ui/screens/UITooltip.hpp"
#include "board/framework_ui/selection/SelectControl.hpp"
#include "engine/core/Errors.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "level_flow/GameControl.hpp"
#include "units/UnitTower.hpp"
#include "units/resources/RscManager.hpp"

namespace {

// Indexed by targetMode, so the names must keep the order of that enum.
constexpr std::array TargetModeNames{"Nearest To Goal", "Nearest", "Strongest", "Weakest", "Random"};

auto& instance = ProcessWide<Ref<UITowerSelect>>();

// A button has room for one number: {35, 10} shows 35, and an empty list shows 0.
std::string FirstAmount(const std::vector<float>& amounts) {
    return Vorn::UI::NoDecimals(amounts.empty() ? 0 : amounts.front());
}

} // namespace

void UITowerSelect::Show(UnitTower& tower, bool instant) {
    if (!instance) return;
    instance->sTower = tower;
    // Forgets a first press made for the earlier tower, so it cannot confirm an action on this
    // one.
    instance->confirmation.Clear();
    instance->UpdateDisplay();
    // If the panel is already active, switching towers does not fade it in again.
    instance->ShowScreen(instant || instance->Owner().IsActiveSelf());
}

void UITowerSelect::Hide(bool instant) {
    if (!instance) return;
    UITooltip::Hide();
    instance->HideScreen(instant);
}

void UITowerSelect::Deselect() {
    SelectControl::ClearUnit();
    Hide();
}

void UITowerSelect::OnCreated() {
    UIScreen::OnCreated();
    instance = this;
}

void UITowerSelect::OnFirstFrame() {
    upgradeButtons.front().Init();
    while (std::ssize(upgradeButtons) < UpgradeButtonCount) {
        // Refers to the scene object and not to the vector's element, so it stays valid when
        // push_back reallocates.
        const SceneObject& last = *upgradeButtons.back().rootObj;
        upgradeButtons.push_back(CloneWidget<UIButton>(last, fmt::format("BuildButton{}", upgradeButtons.size() + 1)));
        upgradeButtons.back().rootObj->SetSiblingIndex(last.SiblingIndex() + 1);
    }
    // Binding waits until all buttons exist, because the callbacks keep references to the
    // elements; growing the vector afterwards would leave them dangling.
    for (int i = 0; i < std::ssize(upgradeButtons); ++i) {
        BindAction(
            upgradeButtons[i], [this, i](Vec3 corner) { UITooltip::ShowUpgrade(*sTower, i, corner, Corner::TopRight); },
            [this, i] { Upgrade(i); });
    }
    BindAction(
        buttonSell, [this](Vec3 corner) { UITooltip::ShowSell(*sTower, corner, Corner::TopRight); },
        [this] { Sell(); });

    buttonTargetMode.Bind([this] {
        if (!sTower) return;
        sTower->targeting.CycleTargetMode();
        UpdateTargeting();
    });
    if (sliderTargetDir) sliderTargetDir->onValueChanged.Connect(*this, [this](float degrees) { TurnTo(degrees); });
    HideScreen(true);
}

void UITowerSelect::OnFrame() {
    if (!IsShown()) return;
    if (!sTower) {
        Deselect();
    } else if (isConstructing != sTower->InConstruction()) {
        UpdateDisplay();
    }
}

void UITowerSelect::Validate() const {
    if (upgradeButtons.empty()) throw ContentError("the unit panel needs an upgrade button");
}

void UITowerSelect::BindAction(UIButton& button, std::function<void(Vec3)> explain, std::function<void()> act) {
    button.Init();
    const auto showTooltip = [this, &button, explain](SceneObject&) {
        // The tooltip's top right corner goes to the button's top left one, so it opens to the
        // left of the button.
        if (IsShown() && sTower) explain(Vorn::UI::GetCorner(*button.rectT, Corner::TopLeft));
    };
    const auto press = [this, &button, showTooltip, act](SceneObject& pressed, int) {
        if (!IsShown() || !sTower) return;
        // An unconfirmed press just explains the action; the tooltip is hidden and the action run
        // once it is confirmed.
        if (!confirmation.Confirms(button)) return showTooltip(pressed);
        UITooltip::Hide();
        act();
    };
    if (UIControl::InTouchMode()) {
        // Touch has no hovering, so the press callback alone shows the tooltip.
        button.SetCallback({}, {}, press);
    } else {
        button.SetCallback(
            showTooltip, [](SceneObject&) { UITooltip::Hide(); }, press);
    }
}

void UITowerSelect::UpdateDisplay() {
    const std::string& name = sTower->unitName;
    lbTowerName->SetText(showTowerLevel ? fmt::format("{} lvl-{}", name, sTower->GetDisplayLevel()) : name);
    lbTowerDesp->SetText(sTower->desp);
    UpdateActions();
    UpdateTargeting();
}

void UITowerSelect::UpdateActions() {
    isConstructing = sTower->InConstruction();
    const bool levelsUp = sTower->GetUpgradeType() == UnitTower::UpgradeType::LevelUp;
    for (int i = 0; i < std::ssize(upgradeButtons); ++i) {
        const UIButton& button = upgradeButtons[i];
        // The count is tested before ReadyForUpgrade, so that call never gets an index past the
        // tower's options.
        button.SetActive(!isConstructing && i < sTower->GetUpgradeOptionCount() && sTower->ReadyForUpgrade(i));
        if (!button.IsActive()) continue;
        button.SetText(FirstAmount(sTower->GetUpgradeCost(i)));
        // A tower that levels up keeps its own icon; otherwise the icon comes from the tower that
        // option i leads to.
        button.SetIcon(levelsUp ? sTower->icon : sTower->GetUpgradeTower(i)->icon);
        button.ShowAltImage(levelsUp);
    }
    buttonSell.SetActive(!isConstructing && !sTower->disableSelling);
    buttonSell.SetText(FirstAmount(sTower->GetSellValue()));
}

void UITowerSelect::UpdateTargeting() {
    const Targeting& targeting = sTower->targeting;
    if (targetModeObj) targetModeObj->SetActive(allowTargetModeSwitch && sTower->IsTurret());
    buttonTargetMode.SetText(TargetModeNames[static_cast<std::size_t>(targeting.targetMode)]);

    const bool turns = allowTargetDirSwitch && sTower->IsTurret() && targeting.UseDirectionalTargeting();
    if (targetDirObj) targetDirObj->SetActive(turns);
    // The slider and its label are touched only past this point, so a panel that never offers a
    // direction can do without them.
    if (!turns) return;
    sliderTargetDir->SetValue(targeting.targetingDir);
    lbTargetDir->SetText(Vorn::UI::NoDecimals(targeting.targetingDir));
}

void UITowerSelect::Upgrade(int idx) {
    // Checked before anything changes: on a shortage the tower stays selected and the panel open.
    if (!RscManager::HasSufficientRsc(sTower->GetUpgradeCost(idx))) {
        GameControl::InvalidAction("Insufficient resources");
        return;
    }
    sTower->Upgrade(idx);
    Deselect();
}

void UITowerSelect::Sell() {
    sTower->Sell();
    Deselect();
}

void UITowerSelect::TurnTo(float degrees) {
    if (!sTower) return;
    sTower->targeting.targetingDir = degrees;
    lbTargetDir->SetText(Vorn::UI::NoDecimals(degrees));
    // Lets the selection catch up with the new direction.
    SelectControl::RefreshUnit();
}
