/*
 * Turns the pointer input of a battle into selecting units, opening the build menu and casting
 * abilities, and ties the framework's events to the buttons and screens that answer them. A unit
 * drag takes precedence over all of this. Otherwise a press selects or builds, a release casts,
 * and the secondary button clears. A chosen ability either goes to AbilityManager at once or waits
 * here as a pending index, depending on the target mode.
 */
#include "board/framework_ui/UIControl.hpp"

#include "board/TowerManager.hpp"
#include "board/framework_ui/UI.hpp"
#include "board/framework_ui/hud/UIAbilityButton.hpp"
#include "board/framework_ui/hud/UIBuildButton.hpp"
#include "board/framework_ui/screens/UIGameOverScreen.hpp"
#include "board/framework_ui/screens/UITowerSelect.hpp"
#include "board/framework_ui/selection/SelectControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/device/Input.hpp"
#include "level_flow/Vorn.hpp"
#include "units/UnitTower.hpp"
#include "units/abilities/AbilityManager.hpp"

namespace {

SelectInfo PickAtPointer() {
    return TowerManager::GetSelectInfo(Input::PointerPosition());
}

void CloseBuildMenu() {
    if (!UIControl::UsePointNBuildMode()) return;
    SelectControl::ClearNode();
    UIBuildButton::Hide();
}

void HandlePress() {
    const SelectInfo pick = PickAtPointer();
    // A unit under the pointer wins over building on its spot. The tower is asked for only when
    // the pick has a valid point.
    if (UnitTower* tower = pick.HasValidPoint() ? pick.GetTower() : nullptr) {
        SelectControl::SelectUnit(*tower);
        UITowerSelect::Show(*tower);
        CloseBuildMenu();
        return;
    }
    const bool canBuild = pick.HasValidPoint() && !pick.GetBuildableList().empty() && pick.AvailableForBuild();
    if (canBuild && UIControl::UsePointNBuildMode()) {
        UIBuildButton::Show(pick);
    } else {
        CloseBuildMenu();
    }
    // Reached by any press that hits no unit, including one that opens the build menu.
    UITowerSelect::Deselect();
}

void MarkNodeAtPointer() {
    const SelectInfo pick = PickAtPointer();
    if (pick.platform) {
        SelectControl::SelectNode(*pick.platform, pick.nodeID);
    } else {
        SelectControl::ClearNode();
    }
}

void CastAtPointer(int idx) {
    const TargetingInfo target = AbilityManager::OnCursorDown(Input::PointerPosition(), idx);
    if (target.valid) {
        AbilityManager::ActivateAbility(idx, target.pos);
    } else {
        LogInfo("target not valid");
    }
}

} // namespace

bool UIControl::InTargetSelectionMode() {
    // An ability that is still waiting for its release does not count yet; it does once its index
    // is set.
    return AbilityManager::InTargetSelectionMode() || GetPendingAbilityIdx() >= 0;
}

void UIControl::SelectAbility(int idx) {
    if (UseDragNDropTgtMode()) {
        AbilityManager::SelectAbility(idx);
    } else {
        // Choosing again before the tap is over replaces the earlier choice. The instance exists
        // on this branch, because without one the drag-and-drop target mode is the answer.
        instance->arming.Stop();
        instance->arming = instance->StartRoutine(instance->ArmAfterRelease(idx));
    }
}

void UIControl::ClearSelectedAbility() {
    if (instance) {
        // Clearing the index alone would not be enough: a routine still waiting for the release
        // would set it again afterwards.
        instance->arming.Stop();
        instance->pendingAbilityIdx = -1;
    }
    AbilityManager::ClearSelect();
}

void UIControl::OnEnabled() {
    Vorn::onNewBuildableE.Connect(*this, UIBuildButton::NewBuildable);
    Vorn::onReplaceBuildableE.Connect(*this, UIBuildButton::ReplaceBuildable);
    Vorn::onNewAbilityE.Connect(*this, UIAbilityButton::NewAbility);
    Vorn::onGameOverE.Connect(*this, UIGameOverScreen::Show);
}

void UIControl::OnFirstFrame() {
    if (isGameScene && buildMode == BuildMode::PointNBuild && TowerManager::UseFreeFormMode()) {
        LogWarning(
            "PointNBuild mode is not supported when using FreeFormMode in TowerManager, changed to DragNDrop instead");
        // From here on the mode queries answer drag and drop, so HandlePress no longer opens the
        // build menu.
        buildMode = BuildMode::DragNDrop;
    }
}

void UIControl::OnFrame() {
    if (!isGameScene) return;
    // The return keeps the presses and releases of a drag away from selection and casting.
    if (TowerManager::InDragNDropPhase()) {
        TowerManager::SetDragNDropOffset(dragNDropOffset);
        return;
    }

    const bool onUI = Vorn::UI::IsCursorOnUI();
    if (Input::WasPressed() && !onUI && !InTargetSelectionMode()) HandlePress();
    // Judged by where the pointer was a frame earlier, as the current frame's value is stored only
    // at the end. A press is judged by the current frame instead.
    if (Input::WasReleased() && !wasCursorOnUI) HandleRelease();
    if (Input::WasPressed(PointerButton::Secondary)) {
        UIAbilityButton::ClearSelect();
        CloseBuildMenu();
        UITowerSelect::Deselect();
    }
    // Without a marker to move, the ray is not worth casting.
    if (UsePointNBuildMode() && SelectControl::Exists() && !UIBuildButton::IsActive()) MarkNodeAtPointer();
    wasCursorOnUI = onUI;
}

void UIControl::OnDisabled() {
    // Mirrors OnEnabled: an event connected there needs its line here.
    Vorn::onNewBuildableE.Disconnect(*this);
    Vorn::onReplaceBuildableE.Disconnect(*this);
    Vorn::onNewAbilityE.Disconnect(*this);
    Vorn::onGameOverE.Disconnect(*this);
}

Routine UIControl::ArmAfterRelease(int idx) {
    while (!Input::WasReleased()) co_await NextFrame();
    // The release that ends the choosing tap must not cast as well. If it comes in frame 10, the
    // index is set in frame 11, and the next release does the casting.
    co_await NextFrame();
    pendingAbilityIdx = idx;
}

void UIControl::HandleRelease() {
    if (AbilityManager::InTargetSelectionMode()) {
        CastAtPointer(AbilityManager::Pending);
        return;
    }
    // The index is reset before the cast, so one choice allows one attempt. A release on an
    // invalid target uses it up too, and the ability has to be chosen again.
    if (pendingAbilityIdx >= 0) CastAtPointer(std::exchange(pendingAbilityIdx, -1));
    UIAbilityButton::ClearSelect();
}
