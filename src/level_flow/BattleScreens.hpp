#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "level_flow/GameState.hpp"

class UnitTower;

// Everything that the battle, the board and the tutorials ask of the screens, which lie a layer above them.
// The bodies here are those of a scene without screens.
class BattleScreens {
public:
    using ResultCallback = std::function<void(bool watchedVideo)>;

    virtual ~BattleScreens() = default;

    static BattleScreens& Current();
    // `screens` is current for as long as `owner` lives.
    static void Attach(BattleScreens& screens, const Object& owner);

    // Popups and the toast.
    virtual GameState CurrentState() const { return GameState::Play; }
    virtual void ChangeStage(GameState /*state*/) {}
    virtual void ShowMessage(std::string_view /*message*/, bool /*autoHide*/) {}
    virtual void HideMessage() {}

    // The HUD.
    virtual void UpdateWave(int /*waveIndex*/, int /*totalCreeps*/) {}
    virtual void BossNotice() {}
    virtual void NewWorldNotice() {}
    virtual void CheckStageToActiveButtons() {}
    virtual void ClickStartButton() {}
    virtual void UpdateNewCost(std::int64_t /*cost*/) {}
    // While a player drags a unit, the trash area and its bin take the place of the buy button, or of the start button
    // before the stage has begun.
    virtual void MakeRoomForTrash(bool /*trashShown*/) {}
    virtual bool IsOverTrash(Vec2 /*screenPoint*/) const { return false; }
    // A unit of that level is held at that point over the trash area, where the bin would hide it, or, without a point,
    // no longer.
    virtual void HoldOverTrash(int /*level*/, std::optional<Vec2> /*screenPoint*/) {}
    // A unit of that level, let go at that point, goes into the bin for the player to see.
    virtual void ShowTrashed(int /*level*/, Vec2 /*screenPoint*/) {}
    // Hides the countdown over a slot that is being unlocked.
    virtual void DisableTimeUI() {}

    // The fireworks and the stage-cleared banner.
    virtual void ShowCongratulations(float /*fadeSeconds*/) {}
    virtual void HideCongratulations() {}

    // What a popup will need, handed over before it is requested.
    virtual void SetGoldClearedWave(std::int64_t /*gold*/) {}
    virtual void SetGoldDefeatedWave(std::int64_t /*gold*/) {}
    virtual void SetOnNextWave(ResultCallback /*onNextWave*/) {}
    virtual void SetOnReplayWave(ResultCallback /*onReplayWave*/) {}
    virtual void SetUnlockedUnit(UnitTower& /*unitTemplate*/) {}
    virtual void SetSlotToUnlock(int /*slotIndex*/) {}
};
