/*
 * Answers range queries through one process-wide list, which both searches fill and return by
 * reference. Callers may erase from it in place, as `Targeting` does, but a later search of either
 * kind replaces what they hold.
 */
#include "units/combat/RangeSearch.hpp"

#include "board/TowerManager.hpp"
#include "engine/core/MakeRoom.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "units/Unit.hpp"

namespace {

auto& found = ProcessWide<std::vector<Unit*>>();

} // namespace

std::vector<Unit*>& RangeSearch::Foes(const Unit& unit, float range) {
    if (unit.IsTower()) {
        SpawnManager::GetUnitsWithinRange(unit.GetPos(), range, unit.GetTargetGroup(), found);
    } else {
        TowerManager::GetUnitsWithinRange(unit.GetPos(), range, found);
    }
    return found;
}

std::vector<Unit*>& RangeSearch::Creeps(const Unit& centre, float range) {
    SpawnManager::GetUnitsWithinRange(centre.GetPos(), range, TargetGroup::All, found);
    return found;
}

void RangeSearch::MakeRoomFor(std::size_t count) {
    MakeRoom(found, count);
}
