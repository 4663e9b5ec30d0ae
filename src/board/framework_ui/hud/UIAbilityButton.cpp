#include "board/framework_ui/hud/UIAbilityButton.hpp"

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "board/framework_ui/UIControl.hpp"
#include "board/framework_ui/screens/UITooltip.hpp"
#include "board/framework_ui/screens/UITowerSelect.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "level_flow/CameraControl.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "units/abilities/AbilityManager.hpp"

namespace {

auto& instance = ProcessWide<Ref<UIAbilityButton>>();

} // namespace

void UIAbilityButton::NewAbility(Ability&) {
    if (instance) instance->MatchButtonsToAbilities();
}

void UIAbilityButton::ClearSelect() {
    if (!instance) return;
    instance->confirmation.Clear();
    instance->buttonClearSelect.SetActive(false);
    UIControl::ClearSelectedAbility();
    if (const int idx = std::exchange(instance->pendingTgtSelectIdx, -1); idx >= 0) {
        instance->abilityButtons[idx].SetHighlight(false);
        CameraControl::EnableScrollCursorDrag();
    }
}

void UIAbilityButton::OnCreated() {
    UIScreen::OnCreated();
    instance = this;
}

void UIAbilityButton::OnEnabled() {
    Vorn::onActivateAbilityE.Connect(*this, [](Ability&) {
        ClearSelect();
        UITooltip::Hide();
    });
}

void UIAbilityButton::OnFirstFrame() {
    if (!AbilityManager::IsEnabled()) {
        HideScreen(true);
        return;
    }
    buttonPrefab->SetActive(false);
    MatchButtonsToAbilities();
    buttonClearSelect.Bind(ClearSelect);
    buttonClearSelect.SetActive(false);
    ShowScreen(true);
}

void UIAbilityButton::OnFrame() {
    for (int i = 0; i < std::ssize(abilityButtons); ++i) {
        const Ability& ability = AbilityManager::GetAbility(i);
        if (cooldownSlider[i]) cooldownSlider[i]->SetValue(ability.OnCooldown() ? ability.GetCDRatio() : 1);
        abilityButtons[i].SetText(ability.GetUseLimitText());
        abilityButtons[i].ShowAltImage(ability.UseLimitReached());
    }
}

void UIAbilityButton::OnDisabled() {
    Vorn::onActivateAbilityE.Disconnect(*this);
}

void UIAbilityButton::MatchButtonsToAbilities() {
    for (int i = 0; i < std::ssize(AbilityManager::GetAbilityList()); ++i) {
        if (i == std::ssize(abilityButtons)) {
            UIButton& button =
                abilityButtons.emplace_back(CloneWidget<UIButton>(*buttonPrefab, fmt::format("Button{}", i)));
            button.SetActive(true);
            button.SetCallback([this, i](SceneObject&) { ShowTooltip(i); }, [](SceneObject&) { UITooltip::Hide(); },
                               [this, i](SceneObject&, int) { Press(i); });
            cooldownSlider.emplace_back(button.rootObj->GetInChildren<Slider>());
        }
        abilityButtons[i].SetIcon(AbilityManager::GetAbility(i).icon);
    }
}

void UIAbilityButton::ShowTooltip(int idx) const {
    const Vec3 corner = Vorn::UI::GetCorner(*abilityButtons[idx].rectT, Corner::TopLeft);
    UITooltip::Show(AbilityManager::GetAbility(idx), corner, Corner::BottomLeft);
}

void UIAbilityButton::Press(int idx) {
    if (idx == pendingTgtSelectIdx) return ClearSelect();
    if (!confirmation.Confirms(abilityButtons[idx])) return ShowTooltip(idx);
    if (UIControl::UseDragNDropMode()) TowerManager::ExitDragNDropPhase();
    UITowerSelect::Deselect();

    switch (AbilityManager::IsReady(idx)) {
        case Ability::Status::OnCooldown: return GameControl::InvalidAction("Ability is on cooldown");
        case Ability::Status::InsufficientRsc: return GameControl::InvalidAction("Insufficient resource");
        case Ability::Status::UseLimitReached: return GameControl::InvalidAction("Use limit exceeded");
        case Ability::Status::Ready: break;
    }
    if (AbilityManager::RequireTargetSelection(idx)) {
        BeginTargeting(idx);
    } else {
        AbilityManager::ActivateAbility(idx, {});
    }
}

void UIAbilityButton::BeginTargeting(int idx) {
    ClearSelect();
    UIControl::SelectAbility(idx);
    pendingTgtSelectIdx = idx;
    abilityButtons[idx].SetHighlight(true);
    buttonClearSelect.SetActive(true);
    CameraControl::DisableScrollCursorDrag();
}
