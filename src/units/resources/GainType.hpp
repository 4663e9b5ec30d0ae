#pragma once

// Where resources come from, which decides the perk bonus that they get.
enum class GainType { Generic, CreepKilled, WaveCleared, RscTower };
