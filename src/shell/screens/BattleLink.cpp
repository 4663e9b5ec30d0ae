/*
 * Forwards the battle's requests along three routes: straight to the screen manager, through it to
 * the HUD, or into static fields of the popups. The object keeps no state but its reference to the
 * manager. The popup setters only store values and show nothing, so they must run before the popup
 * that reads them is requested.
 */
#include "shell/screens/BattleLink.hpp"

#include "engine/physics/ScreenCollider.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "shell/hud/GameUI.hpp"
#include "shell/new_unit/NewTowerUI.hpp"
#include "shell/popups/DefeatUI.hpp"
#include "shell/popups/SlotUnlockUI.hpp"
#include "shell/popups/WinUI.hpp"
#include "shell/screens/UIManager.hpp"
#include "shell/widgets/FadeGroup.hpp"
#include "units/UnitTower.hpp"

GameState BattleLink::CurrentState() const {
    return manager.CurrentState();
}

void BattleLink::ChangeStage(GameState state) {
    manager.ChangeStage(state);
}

void BattleLink::ShowMessage(std::string_view message, bool autoHide) {
    manager.ShowMessage(message, autoHide);
}

void BattleLink::HideMessage() {
    manager.HideMessage();
}

void BattleLink::UpdateWave(int waveIndex, int totalCreeps) {
    manager.UpdateWave(waveIndex, totalCreeps);
}

void BattleLink::BossNotice() {
    manager.GameUI().BossNotice();
}

void BattleLink::NewWorldNotice() {
    manager.GameUI().NewWorldNotice();
}

void BattleLink::CheckStageToActiveButtons() {
    manager.GameUI().CheckStageToActiveButtons();
}

// Goes through the HUD's own button, so that starting from code and starting by a tap share one
// path.
void BattleLink::ClickStartButton() {
    manager.GameUI().startButton->Click();
}

void BattleLink::UpdateNewCost(std::int64_t cost) {
    manager.GameUI().UpdateNewCost(cost);
}

// The HUD receives the same collider that IsOverTrash tests, so both work from one area.
void BattleLink::MakeRoomForTrash(bool trashShown) {
    if (trashShown) {
        manager.GameUI().ShowTrash(*manager.trashCollider);
    } else {
        manager.GameUI().HideTrash();
    }
}

// Only answers the question. What the HUD shows for a held unit is passed separately, through
// HoldOverTrash.
bool BattleLink::IsOverTrash(Vec2 screenPoint) const {
    return manager.trashCollider->Contains(screenPoint);
}

// An empty point is handed on as it is, so the HUD has to deal with both cases.
void BattleLink::HoldOverTrash(int level, std::optional<Vec2> screenPoint) {
    manager.GameUI().HoldOverTrash(level, screenPoint);
}

void BattleLink::ShowTrashed(int level, Vec2 screenPoint) {
    manager.GameUI().ShowTrashed(level, screenPoint);
}

void BattleLink::DisableTimeUI() {
    manager.DisableTimeUI();
}

// WinUI switches the manager's fireworkEff too. It is a plain on and off without a count of users,
// so the last call decides.
void BattleLink::ShowCongratulations(float fadeSeconds) {
    manager.fireworkEff->SetActive(true);
    manager.congratsBanner->DoFadeIn(fadeSeconds);
}

void BattleLink::HideCongratulations() {
    manager.fireworkEff->SetActive(false);
    manager.congratsBanner->DoFadeOut();
}

// WinUI reads this when it is shown and again when it pays the plain reward, so it should not
// change while that popup is open.
void BattleLink::SetGoldClearedWave(std::int64_t gold) {
    WinUI::goldClearedWave = gold;
}

void BattleLink::SetGoldDefeatedWave(std::int64_t gold) {
    DefeatUI::goldDefeatedWave = gold;
}

// Replaces the callback set before. It may be empty, as WinUI tests it before the call.
void BattleLink::SetOnNextWave(ResultCallback onNextWave) {
    WinUI::onNextWave = std::move(onNextWave);
}

void BattleLink::SetOnReplayWave(ResultCallback onReplayWave) {
    DefeatUI::onReplayWave = std::move(onReplayWave);
}

void BattleLink::SetUnlockedUnit(UnitTower& unitTemplate) {
    NewTowerUI::unitUnlock = unitTemplate;
}

// SlotUnlockUI subtracts START_UNLOCK_SLOT from this index to find its row. With an index outside
// the table its purchase handler returns without doing anything.
void BattleLink::SetSlotToUnlock(int slotIndex) {
    SlotUnlockUI::slotId = slotIndex;
}
