/*
 * Checks the stored progress once and rewrites what the game could not work with. Plain numbers
 * are clamped first, then the unlock time, the saved units and the first tutorial follow. That
 * order matters, because loading the record and judging the tutorial both read the numbers
 * repaired before them. A value that is already fine is not written again.
 */
#include "player_state/progress/RepairStoredProgress.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/ParseNumber.hpp"
#include "engine/storage/Preferences.hpp"
#include "foundation/GameUtils.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "player_state/record/DataCreatePlayer.hpp"

namespace {

void BringIntoRange(std::string_view key, int min, int max) {
    // Read directly, since an accessor such as `SLOT_COUNT` would raise a low value itself and
    // hide it. A missing key reads as `min` and so stays missing.
    const int stored = Preferences::GetInt(key, min);
    // `min` must not exceed `max`. A highest unit level of -3 becomes 0.
    const int repaired = std::clamp(stored, min, max);
    if (repaired == stored) return;
    LogWarning("The stored {} of {} is out of range and becomes {}", key, stored, repaired);
    Preferences::SetInt(key, repaired);
}

void RepairUnlockTime() {
    const std::string stored = PlayerDataPrefabs::TIME_TO_UNLOCK();
    // The -1 puts text that is no number on the same path as a negative time. `UnlockTime` would
    // turn such text into 0 and hide the damage.
    if (ParseNumber<std::int64_t>(stored).value_or(-1) >= 0) return;
    LogWarning("The stored TIME_TO_UNLOCK \"{}\" is no time and becomes 0", stored);
    PlayerDataPrefabs::SET_TIME_TO_UNLOCK("0");
}

void RepairSlots(int unitMaxLevel) {
    DataCreatePlayer record = UtilityGame::LoadDataCreatePlayer();
    std::vector<SlotTDInfo> kept;
    for (const SlotTDInfo& entry : record.slots) {
        // A slot index stays below the board's count, while a level may equal `unitMaxLevel`.
        // Slots that are on the board but not yet open are accepted.
        const bool inRange = entry.slotIndex >= 0 && entry.slotIndex < GameUtils::BOARD_SLOT_COUNT &&
                             entry.towerLevel >= 0 && entry.towerLevel <= unitMaxLevel;
        // The first unit of a slot wins: of two entries for slot 2 the later is dropped. The
        // others keep their order.
        if (inRange && std::ranges::count(kept, entry.slotIndex, &SlotTDInfo::slotIndex) == 0) {
            kept.push_back(entry);
        } else {
            LogWarning("The stored unit of level {} in slot {} is dropped", entry.towerLevel, entry.slotIndex);
        }
    }
    if (kept == record.slots) return;
    record.slots = std::move(kept);
    UtilityGame::SaveUserData(record);
}
// The first tutorial resets the gold and insists on two purchases, which takes room and units at their lowest price.
void RepairFirstTutorial(int buyUnitLevelGap) {
    DataCreatePlayer record = UtilityGame::LoadDataCreatePlayer();
    // With 3 units in 4 open slots the two purchases would need 5, so the tutorial cannot be
    // finished.
    const bool canBuyTwo = PlayerDataPrefabs::HIGHEST_TOWER_LEVEL() <= buyUnitLevelGap &&
                           std::ssize(record.slots) + 2 <= PlayerDataPrefabs::SLOT_COUNT();
    if (record.isPassTutorial || canBuyTwo) return;
    LogWarning("The stored progress lies beyond the first tutorial, which now counts as passed");
    record.isPassTutorial = true;
    UtilityGame::SaveUserData(record);
}

} // namespace

void RepairStoredProgress(int unitMaxLevel, int buyUnitLevelGap) {
    using namespace GameUtils;
    BringIntoRange("CURRENT_STAGE", 1, MAX_LEVEL);
    BringIntoRange("SLOT_COUNT", START_UNLOCK_SLOT, BOARD_SLOT_COUNT);
    BringIntoRange("HIGHEST_TOWER_LEVEL", 0, unitMaxLevel);
    // A video may begin one second below a boost's limit and is granted in full.
    BringIntoRange("LEFT_TIME_DOUBLE_DAMAGE", 0, DOUBLE_DAMAGE_MAX_TIME - 1 + DOUBLE_DAMAGE_TIME);
    // If the limit were 100 and a video gave 30, the highest valid rest would be 99 + 30 = 129.
    BringIntoRange("LEFT_TIME_AUTO_MERGE", 0, AUTO_MERGE_MAX_TIME - 1 + AUTO_MERGE_TIME);
    RepairUnlockTime();
    // Must be saved before the next step, which loads the record afresh and counts its units.
    RepairSlots(unitMaxLevel);
    RepairFirstTutorial(buyUnitLevelGap);
}
