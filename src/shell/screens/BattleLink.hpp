/*
 * Declares the adapter through which the battle reaches the screens: it calls BattleScreens, and
 * these overrides pass the calls on.
 */
#pragma once

#include "level_flow/BattleScreens.hpp"

// Enough here, since the class holds only a reference; the source file includes the full type.
class UIManager;

// Passes what the battle asks of the screens on to the screen manager, the HUD and the popups.
class BattleLink final : public BattleScreens {
public:
    // The manager is not owned and must outlive this object.
    explicit BattleLink(UIManager& manager) : manager(manager) {}

    // This and IsOverTrash are the const queries that return an answer; the other overrides are
    // commands.
    GameState CurrentState() const override;
    void ChangeStage(GameState state) override;
    void ShowMessage(std::string_view message, bool autoHide) override;
    void HideMessage() override;

    void UpdateWave(int waveIndex, int totalCreeps) override;
    void BossNotice() override;
    void NewWorldNotice() override;
    void CheckStageToActiveButtons() override;
    void ClickStartButton() override;
    void UpdateNewCost(std::int64_t cost) override;
    void MakeRoomForTrash(bool trashShown) override;
    bool IsOverTrash(Vec2 screenPoint) const override;
    void HoldOverTrash(int level, std::optional<Vec2> screenPoint) override;
    void ShowTrashed(int level, Vec2 screenPoint) override;
    void DisableTimeUI() override;

    void ShowCongratulations(float fadeSeconds) override;
    void HideCongratulations() override;

    // This setter and those after it write static popup fields and do not touch the manager, so a
    // value stays in place until it is overwritten.
    void SetGoldClearedWave(std::int64_t gold) override;
    void SetGoldDefeatedWave(std::int64_t gold) override;
    void SetOnNextWave(ResultCallback onNextWave) override;
    void SetOnReplayWave(ResultCallback onReplayWave) override;
    void SetUnlockedUnit(UnitTower& unitTemplate) override;
    void SetSlotToUnlock(int slotIndex) override;

private:
    UIManager& manager;
};
