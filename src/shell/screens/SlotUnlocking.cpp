/*
 * The wait is stored as an end time in Unix seconds, not as a remaining count, so it goes on while
 * the game is closed. `Begin` sets it, `Halve` brings it nearer, and `Finish` clears the flags but
 * leaves the time as it is.
 */
#include "shell/screens/SlotUnlocking.hpp"

#include "board/TowerManager.hpp"
#include "engine/core/Time.hpp"
#include "foundation/GameUtils.hpp"
#include "level_flow/GameControl.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"

using namespace PlayerDataPrefabs;

int SlotUnlocking::SecondsLeft() {
    using Limits = std::numeric_limits<int>;
    // Clamping before the subtraction keeps the difference within an int, however distant the
    // stored time is.
    const std::int64_t now = Time::UnixNow();
    return static_cast<int>(std::clamp(UnlockTime(), now + Limits::min(), now + Limits::max()) - now);
}

void SlotUnlocking::Begin(int seconds) {
    SET_TIME_TO_UNLOCK(std::to_string(Time::UnixNow() + seconds));
    SET_UNLOCKING_SLOT(true);
}

// With 9 seconds left, 9 / 2 takes off 4 and leaves 5.
void SlotUnlocking::Halve() {
    SET_TIME_TO_UNLOCK(std::to_string(UnlockTime() - SecondsLeft() / 2));
    SET_REDUCED_TIME(true);
}

void SlotUnlocking::Finish() {
    if (SLOT_COUNT() < GameUtils::BOARD_SLOT_COUNT) {
        TowerManager::UnlockSlot();
        SET_SLOT_COUNT(SLOT_COUNT() + 1);
    }
    SET_REDUCED_TIME(false);
    SET_UNLOCKING_SLOT(false);
    GameControl::SetCanUnlockPos();
}
