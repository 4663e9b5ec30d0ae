/*
 * Edits the slot list inside the player record and saves the record after a change. `ListFor` is
 * the gate for both `Put` and `Clear`: it refuses a negative index, such as that of a unit on no
 * slot.
 */
#include "board/slots/SavedSlots.hpp"

#include <algorithm>

#include "player_state/GameManager.hpp"

namespace SavedSlots {
namespace {

// Null while nothing is to be recorded.
std::vector<SlotTDInfo>* ListFor(int slotIndex) {
    DataCreatePlayer& record = GameManager::Instance()->dataCreatePlayer;
    return slotIndex >= 0 && record.isPassTutorial ? &record.slots : nullptr;
}

bool Erase(std::vector<SlotTDInfo>& list, int slotIndex) {
    return std::erase_if(list, [=](const SlotTDInfo& entry) { return entry.slotIndex == slotIndex; }) > 0;
}

} // namespace

std::vector<SlotTDInfo> Entries() {
    return GameManager::Instance()->dataCreatePlayer.slots;
}

void Put(int slotIndex, int towerLevel) {
    const SlotTDInfo entry{towerLevel, slotIndex};
    std::vector<SlotTDInfo>* list = ListFor(slotIndex);
    if (!list || std::ranges::count(*list, entry) > 0) return;
    // Keeps one entry per slot: putting tower 7 on slot 3 drops an entry of tower 5 there and
    // appends the new one.
    Erase(*list, slotIndex);
    list->push_back(entry);
    GameManager::Instance()->SaveDataCreatePlayer();
}

void Clear(int slotIndex) {
    std::vector<SlotTDInfo>* list = ListFor(slotIndex);
    if (list && Erase(*list, slotIndex)) GameManager::Instance()->SaveDataCreatePlayer();
}
} // namespace SavedSlots
