/*
 * Reads the top level and the tower price from battle data. The top level relies on the database
 * list ending with the highest one.
 */
#include "level_flow/BattlePrices.hpp"

#include "foundation/GameUtils.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/databases/UnitDatabases.hpp"
#include "units/UnitTower.hpp"

int GameUtils::UNIT_MAX_LEVEL() {
    const auto& towers = Tower_DB::GetList();
    return towers.empty() ? 0 : towers.back()->prefabID;
}

std::int64_t GameUtils::GetBuyTowerCost(int level) {
    constexpr float GrowthPerLevel = 1.2f;
    // Clamped so that levels below the gap cost no less; 3 levels past it cost 172.8, rounded to
    // 173.
    const int levelsPastGap = std::max(level - GameControl::buyUnitLevelGap, 0);
    const float cost = std::pow(GrowthPerLevel, static_cast<float>(levelsPastGap)) * FIRST_BUY_TOWER_COST;
    return static_cast<std::int64_t>(RoundHalfEven(cost));
}
