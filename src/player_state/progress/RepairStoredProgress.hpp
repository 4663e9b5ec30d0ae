#pragma once

// Brings stored values into range, drops saved units that no slot can hold and lets a player off a first tutorial that
// could not be finished, each with a warning, so that nothing in the store can keep the game from starting. Call it
// once at start-up, before the player record is loaded.
void RepairStoredProgress(int unitMaxLevel, int buyUnitLevelGap);
