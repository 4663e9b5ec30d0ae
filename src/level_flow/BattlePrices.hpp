#pragma once

#include <cstdint>

// The part of `GameUtils` that depends on the battle's data.
namespace GameUtils {
// The level of the last template in the tower database.
int UNIT_MAX_LEVEL();
// 100 gold up to the buy-level gap, and a fifth more for each level beyond it.
std::int64_t GetBuyTowerCost(int level);
} // namespace GameUtils
