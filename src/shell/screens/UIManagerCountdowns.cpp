/*
 * Each countdown stops its pending tick, announces what is left, applies the matching effect and,
 * while time remains, schedules itself again a second later. The slot's wait is measured against a
 * stored end time, whereas the two boosts store the seconds left and lose one per tick, so they
 * stand still while no tick runs.
 */
#include "board/TowerManager.hpp"
#include "foundation/timing/Delays.hpp"
#include "level_flow/GameControl.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "shell/screens/SlotUnlocking.hpp"
#include "shell/screens/UIManager.hpp"

using namespace PlayerDataPrefabs;

namespace {

RoutineHandle InOneSecond(Component& owner, std::function<void()> tick) {
    return Extensions::StartDelayMethodRealTime(owner, 1, std::move(tick));
}

} // namespace

void UIManager::SetTimeToUnlockSlot() {
    unlockTick.Stop();
    const int left = SlotUnlocking::SecondsLeft();
    const bool running = left > 0;
    // `Finish` clears the stored flag, so it runs once per wait and later calls just report. It
    // comes before the signal, so listeners find the slot already opened.
    if (!running && UNLOCKING_SLOT()) {
        SlotUnlocking::Finish();
        slotUnlockUI->SetActive(false);
    }
    onUnlockCooldownCallback(running, left);
    if (running) unlockTick = InOneSecond(*this, [this] { SetTimeToUnlockSlot(); });
}

void UIManager::SetTimeToDoubleDamage() {
    // A second chain of ticks beside this one would take off two seconds per second.
    doubleDamageTick.Stop();
    onDoubleCooldownCallback(LEFT_TIME_DOUBLE_DAMAGE());
    const bool running = LEFT_TIME_DOUBLE_DAMAGE() > 0;
    GameControl::isDoubleDamage = running;
    TowerManager::ActiveFrenzyTower(running);
    if (!running) return;
    doubleDamageTick = InOneSecond(*this, [this] {
        // The second is taken off in the tick, not in the function, so calls from elsewhere cost
        // no time. From 1, the tick stores 0, and the call after it reports 0 and switches the
        // boost off.
        SET_LEFT_TIME_DOUBLE_DAMAGE(LEFT_TIME_DOUBLE_DAMAGE() - 1);
        SetTimeToDoubleDamage();
    });
}

void UIManager::SetTimeToAutoMerge() {
    autoMergeTick.Stop();
    onAutoMergeCooldownCallback(LEFT_TIME_AUTO_MERGE());
    const bool running = LEFT_TIME_AUTO_MERGE() > 0;
    // The effect may be missing; the flag and the towers are still updated.
    if (const auto& control = GameControl::instance; control && control->autoMergeEff) {
        control->autoMergeEff->SetActive(running);
    }
    GameControl::isAutoMerge = running;
    TowerManager::ActiveAutoMerge(running);
    if (!running) return;
    autoMergeTick = InOneSecond(*this, [this] {
        SET_LEFT_TIME_AUTO_MERGE(LEFT_TIME_AUTO_MERGE() - 1);
        SetTimeToAutoMerge();
    });
}
