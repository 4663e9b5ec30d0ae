#pragma once

// The stored wait for the next slot.
namespace SlotUnlocking {
// 0 or less once the end time has passed, or when there is none.
int SecondsLeft();
void Begin(int seconds);
// Rounds what is left up.
void Halve();
// Opens the next slot, if there is one, and ends the wait.
void Finish();
} // namespace SlotUnlocking
