/*
 * Lifts a unit when it is pressed and settles the drag when the press ends. A press that cannot
 * lift yet is tried again for as long as it is held, so a unit can come to hand late. The end of
 * the press acts only if TowerManager still has this unit in hand for the player.
 */
#include "board/drag/UnitDragDrop.hpp"

#include <algorithm>

#include "board/TowerManager.hpp"
#include "board/TutorialManager.hpp"
#include "engine/core/Errors.hpp"
#include "engine/device/Input.hpp"
#include "engine/device/Screen.hpp"
#include "level_flow/BattleScreens.hpp"
#include "units/UnitTower.hpp"

namespace {

// On a screen of 160 dots per inch this comes to about 8 pixels.
constexpr float TapSlopInches = 0.05f;

} // namespace

void UnitDragDrop::Validate() const {
    if (!Owner().Get<UnitTower>()) throw ContentError("needs a UnitTower on its object");
}

void UnitDragDrop::OnPress() {
    pos = Input::PointerPosition();
    dragCreated = false;
    OnPressHeld();
}

void UnitDragDrop::OnPressHeld() {
    if (dragCreated || !CanLift()) return;
    // Set before the lift and reset by the next press, so one press lifts at most once, even if
    // its drag is cancelled early.
    dragCreated = true;
    TowerManager::CreateDragNDropTower(Tower(), true);
}

void UnitDragDrop::OnRelease() {
    if (!IsInPlayersHand()) return;
    const Vec2 pointer = Input::PointerPosition();
    // Seen at a slant, the top of a unit lies over the slot behind it, where a mere tap must not send it.
    if (glm::distance(pointer, pos) < TapSlopInches * Screen::Dpi()) return TowerManager::CancelDragNDropPhase();
    // Has to be set before the phase is ended, because the drop happens inside that call and the
    // flag is lowered right after it.
    trashCollision = BattleScreens::Current().IsOverTrash(pointer);
    TowerManager::ExitDragNDropPhase();
    trashCollision = false;
}

void UnitDragDrop::OnPressCancelled() {
    if (IsInPlayersHand()) TowerManager::CancelDragNDropPhase();
}

UnitTower& UnitDragDrop::Tower() const {
    return *Owner().Get<UnitTower>();
}

bool UnitDragDrop::CanLift() const {
    const bool onBoard = std::ranges::count(TowerManager::GetActiveTowerList(), Ref(Tower())) > 0;
    return onBoard && !TowerManager::IsAutoMerging() && !TutorialManager::Instance()->IsShowing() &&
           BattleScreens::Current().CurrentState() == GameState::Play;
}

bool UnitDragDrop::IsInPlayersHand() const {
    return TowerManager::GetDragNDropTower() == &Tower() && !TowerManager::IsAutoMerging();
}
