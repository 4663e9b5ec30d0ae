#pragma once

#include <vector>

struct SlotTDInfo;

// Keeps the player record's slot list in step with the board, saving at every change. Nothing is recorded until the
// first tutorial is passed.
namespace SavedSlots {
std::vector<SlotTDInfo> Entries();
// An entry that is there already stays where it is, so restoring the board changes nothing.
void Put(int slotIndex, int towerLevel);
void Clear(int slotIndex);
} // namespace SavedSlots
