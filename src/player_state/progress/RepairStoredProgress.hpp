#pragma once

// Brings stored values into range and drops saved units that no slot can hold, each with a warning, so that nothing
// in the store can keep the game from starting. Call it once at start-up, before the player record is loaded.
void RepairStoredProgress(int unitMaxLevel);
