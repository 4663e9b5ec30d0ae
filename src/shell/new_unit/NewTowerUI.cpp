/*
 * Fills the flat card with the unit's icon and turning aura, on top of what the base popup sets
 * up. Its rewards come from a table shared by the whole process.
 */
#include "shell/new_unit/NewTowerUI.hpp"

#include "engine/ui/widgets/Image.hpp"
#include "level_flow/BattlePrices.hpp"
#include "units/UnitTower.hpp"

namespace {

constexpr int RewardedLevels = 50;
constexpr float ShareOfPrice = 0.3f;

auto& rewardDic = ProcessWide<std::map<int, int>>();

} // namespace

const std::map<int, int>& NewTowerUI::RewardDic() {
    if (rewardDic.empty()) {
        // The table reaches level 50 even if the units' maximum is lower, and follows the maximum
        // if it is higher. A price of 1000 gives 300 gold.
        for (int level = 1; level <= std::max(RewardedLevels, GameUtils::UNIT_MAX_LEVEL()); ++level) {
            rewardDic[level] = static_cast<int>(RoundHalfEven(PriceOf(level) * ShareOfPrice));
        }
    }
    return rewardDic;
}

Routine NewTowerUI::WaitSecondsRealTimeAndExecute(float delay, std::function<void()> action) {
    co_await RealSeconds(delay);
    if (action) action();
}

void NewTowerUI::OnShown() {
    NewUnitPopup::OnShown();
    towerIcon->sprite = unitUnlock->icon;
    towerIcon->keepAspect = true;
    SpinAura();
}
