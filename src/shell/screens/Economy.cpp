/*
 * Changes the stored gold and reports each change to analytics with its category, amount and
 * direction. Spending does not test the balance, so a caller that must not overdraw asks
 * `CanAfford` first; that call takes nothing and shows a message when it refuses.
 */
#include "shell/screens/Economy.hpp"

#include "board/UnitReports.hpp"
#include "engine/core/Log.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "shell/screens/UIManager.hpp"

using namespace PlayerDataPrefabs;

void Economy::EarnGold(std::string_view category, std::int64_t amount) {
    SET_CURRENT_GOLD(CURRENT_GOLD() + amount);
    Tracking().EventResourceChange(category, "gold", amount, true);
}

bool Economy::CanAfford(std::int64_t cost) {
    if (CURRENT_GOLD() >= cost) return true;
    UIManager::Instance()->ShowMessage("Not enough gold", true);
    return false;
}

void Economy::SpendGold(std::string_view category, std::int64_t cost) {
    SET_CURRENT_GOLD(CURRENT_GOLD() - cost);
    Tracking().EventResourceChange(category, "gold", cost, false);
}

// Two reports go out under the same category: the gold spent and the one unit gained at `level`.
void Economy::PayForUnit(std::int64_t cost, int level) {
    SpendGold("buy_unit", cost);
    ReportUnits("buy_unit", level, 1);
}

void LogVideoFailed() {
    LogInfo("fail video");
}
