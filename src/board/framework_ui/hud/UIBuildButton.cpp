#include "board/framework_ui/hud/UIBuildButton.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "board/framework_ui/UIControl.hpp"
#include "board/framework_ui/hud/UIAbilityButton.hpp"
#include "board/framework_ui/screens/UITooltip.hpp"
#include "board/framework_ui/screens/UITowerSelect.hpp"
#include "board/framework_ui/selection/SelectControl.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Layout.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "units/UnitTower.hpp"
#include "units/resources/RscManager.hpp"

namespace {

constexpr float PieCutoffDegrees = 120;
constexpr float PieButtonSize = 70;

auto& instance = ProcessWide<Ref<UIBuildButton>>();

void EndPreview() {
    UITooltip::Hide();
    if (UIControl::UsePointNBuildMode()) TowerManager::HideSampleTower();
}

} // namespace

void UIBuildButton::Show(const SelectInfo& info) {
    if (!instance) return;
    instance->sInfo = info;
    instance->showTime = Time::Now();
    instance->confirmation.Clear();
    for (std::size_t i = 0; i < instance->buildButtons.size(); ++i) {
        instance->buildButtons[i].SetActive(info.CanBuildTower(instance->buildableList[i]->prefabID));
    }
    instance->ShowScreen();
}

void UIBuildButton::Hide() {
    if (!IsActive() || !UIControl::UsePointNBuildMode()) return;
    EndPreview();
    instance->confirmation.Clear();
    instance->HideScreen();
}

bool UIBuildButton::IsActive() {
    return instance && instance->IsShown();
}

void UIBuildButton::NewBuildable(UnitTower& tower) {
    // Before the first frame there are no buttons yet, and the board's list will have it.
    if (instance && !instance->buttonPrefab->IsActiveSelf()) instance->AddButton(tower);
}

void UIBuildButton::ReplaceBuildable(int idx, UnitTower& tower) {
    if (instance && idx < std::ssize(instance->buildButtons)) instance->Assign(idx, tower);
}

std::vector<Vec2> UIBuildButton::GetPieMenuPos(int count, Vec2 centre, float cutoff, float size) {
    if (count == 1) return {centre + Vec2(0, size)};
    if (count == 2) return {centre + Vec2(-size, 10), centre + Vec2(size, 10)};

    const float radius = 0.35f * static_cast<float>(count) * size;
    const float spacing = (360 - cutoff) / static_cast<float>(cutoff == 0 ? count : count - 1);
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float fromBelow = (cutoff / 2 + spacing * static_cast<float>(i)) * DegToRad;
        points.push_back(centre - radius * Vec2(std::sin(fromBelow), std::cos(fromBelow)));
    }
    return points;
}

void UIBuildButton::OnCreated() {
    UIScreen::OnCreated();
    instance = this;
}

void UIBuildButton::OnEnabled() {
    Vorn::onNewTowerE.Connect(*this, [this](UnitTower*) { UpdateLimits(); });
}

void UIBuildButton::OnFirstFrame() {
    buttonPrefab->SetActive(false);
    for (const Ref<UnitTower>& tower : TowerManager::GetBuildableList()) AddButton(*tower);
    if (buttonLayoutGroup) buttonLayoutGroup->SetEnabled(!UsesPieMenu());
    if (UIControl::UsePointNBuildMode()) {
        HideScreen(true);
    } else {
        ShowScreen(true);
    }
}

void UIBuildButton::OnFrame() {
    if (!UsesPieMenu() || !sInfo) return;
    const auto offered = static_cast<int>(std::ranges::count_if(buildButtons, &UIButton::IsActive));
    const auto points =
        GetPieMenuPos(offered, Vorn::UI::OverlayPoint(sInfo->GetPos()), PieCutoffDegrees, PieButtonSize);
    auto point = points.begin();
    for (const UIButton& button : buildButtons) {
        if (button.IsActive()) button.rootObj->SetPosition({*point++ / Vorn::UI::GetScaleFactor(), 0});
    }
}

void UIBuildButton::OnDisabled() {
    Vorn::onNewTowerE.Disconnect(*this);
}

bool UIBuildButton::UsesPieMenu() {
    return UIControl::UsePointNBuildMode() && UIControl::UsePieMenuForBuild();
}

void UIBuildButton::AddButton(UnitTower& tower) {
    const auto idx = static_cast<int>(buildButtons.size());
    UIButton& button = buildButtons.emplace_back(CloneWidget<UIButton>(*buttonPrefab, fmt::format("Button{}", idx)));
    button.SetActive(true);
    button.SetCallback([this, idx](SceneObject&) { Preview(idx); }, [](SceneObject&) { EndPreview(); },
                       [this, idx](SceneObject&, int) { Press(idx); },
                       [this](SceneObject&, int) { EndDrag(TowerManager::ExitDragNDropPhase); });
    button.itemCallback->cancelCB = [this](SceneObject&) { EndDrag(TowerManager::CancelDragNDropPhase); };
    buildableList.emplace_back();
    Assign(idx, tower);
}

void UIBuildButton::Assign(int idx, UnitTower& tower) {
    const std::vector<float> cost = tower.GetCost();
    buildableList[idx] = tower;
    buildButtons[idx].SetIcon(tower.icon);
    buildButtons[idx].SetText(Vorn::UI::NoDecimals(cost.empty() ? 0 : cost.front()));
    UpdateLimits();
}

void UIBuildButton::UpdateLimits() const {
    if (!UIControl::UseDragNDropMode()) return;
    for (std::size_t i = 0; i < buildButtons.size(); ++i) {
        const UnitTower& tower = *buildableList[i];
        buildButtons[i].SetInteractable(TowerManager::CheckTowerCounterLimit(tower.GetTypeID(), tower.limitInScene));
    }
}

void UIBuildButton::Preview(int idx) const {
    const UnitTower& tower = *buildableList[idx];
    UITooltip::Show(tower, Vorn::UI::GetCorner(*buildButtons[idx].rectT, Corner::TopLeft), Corner::BottomLeft);
    if (UIControl::UsePointNBuildMode() && sInfo) TowerManager::ShowSampleTower(tower.prefabID, *sInfo);
}

void UIBuildButton::Press(int idx) {
    if (Time::Now() <= showTime || !buildButtons[idx].IsInteractable()) return;
    const bool fromBar = UIControl::UseDragNDropMode();
    if (fromBar) {
        UIAbilityButton::ClearSelect();
    } else if (!confirmation.Confirms(buildButtons[idx])) {
        return Preview(idx);
    }

    UnitTower& tower = *buildableList[idx];
    if (!RscManager::HasSufficientRsc(tower.GetCost())) {
        GameControl::InvalidAction("Insufficient resources");
    } else if (fromBar) {
        UITowerSelect::Deselect();
        TowerManager::CreateDragNDropTower(tower, false);
        dragging = true;
    } else {
        TowerManager::BuildTower(tower, *sInfo->platform, sInfo->nodeID);
        SelectControl::ClearNode();
        Hide();
    }
}

// The new tower never took a press of its own, so the button's release is what drops it.
void UIBuildButton::EndDrag(void (*how)()) {
    if (std::exchange(dragging, false)) how();
}
