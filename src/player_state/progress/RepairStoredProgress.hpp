#pragma once

// Brings stored values into range, drops saved units that no slot can hold and takes a player with progress past the
// first tutorial, each with a warning, so that nothing in the store can keep the game from starting. Call it once at
// start-up, before the player record is loaded.
void RepairStoredProgress(int unitMaxLevel, int buyUnitLevelGap);
