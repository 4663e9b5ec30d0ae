#pragma once

#include <cstdint>
#include <string_view>

// The screens' gains and purchases: each changes the stored gold and reports itself under its category.
namespace Economy {
void EarnGold(std::string_view category, std::int64_t amount);
// Tells the player when the gold is short.
bool CanAfford(std::int64_t cost);
void SpendGold(std::string_view category, std::int64_t cost);

// `level` is what the board answered when it placed the unit.
void PayForUnit(std::int64_t cost, int level);
} // namespace Economy

// The answer to every video that was closed before its reward.
void LogVideoFailed();
