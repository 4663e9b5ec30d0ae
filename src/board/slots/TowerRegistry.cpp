/*
 * Tracks the towers on the board and tells the rest of the game when one comes or goes. `Add`
 * numbers the unit, ties it to its platform, sends the notices and then saves the slot. `Remove`
 * is `Lift` with the saved entry cleared beforehand.
 */
#include "board/slots/TowerRegistry.hpp"

#include <algorithm>

#include "board/slots/BoardSlots.hpp"
#include "board/slots/SavedSlots.hpp"
#include "engine/scene/SceneObject.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "units/UnitTower.hpp"

namespace {

void ShowFrenzyAura(const UnitTower& unit, bool show) {
    if (unit.auraFrenzyEff) unit.auraFrenzyEff->SetActive(show);
}

} // namespace

bool TowerRegistry::Contains(const UnitTower& unit) const {
    return std::ranges::any_of(activeTowerList, [&](const Ref<UnitTower>& other) { return other == &unit; });
}

int TowerRegistry::CountOfType(int typeID) const {
    return static_cast<int>(std::ranges::count_if(
        activeTowerList, [=](const Ref<UnitTower>& unit) { return unit->GetTypeID() == typeID; }));
}

int TowerRegistry::SlotOf(const UnitTower& unit) const {
    return slots.IndexOf(unit.buildPlatform.Get(), unit.nodeID);
}

void TowerRegistry::Add(UnitTower& unit, BuildPlatform* platform, int nodeID, bool updatePath) {
    unit.isPreview = false;
    // Numbers start at 0 and are not handed out again after a removal.
    unit.instanceID = towerCounter++;
    activeTowerList.emplace_back(unit);
    if (unit.IsSupport()) supportTowerList.emplace_back(unit);
    // A unit placed without a platform is listed and announced like the others, but occupies no
    // node.
    if (platform && nodeID >= 0) {
        unit.SetBuildPoint(platform, nodeID);
        platform->BuildTower(nodeID, unit, updatePath);
    }
    UnitTower::NewTower(unit);
    Vorn::OnNewTower(&unit);
    // Hidden as well as shown: the boost may have run out while the unit was in the player's hand.
    ShowFrenzyAura(unit, GameControl::isDoubleDamage);
    SavedSlots::Put(slots.IndexOf(platform, nodeID), unit.prefabID);
}

void TowerRegistry::Remove(UnitTower& unit) {
    // Must precede `Lift`, which takes the unit off the list. The check protects other entries: a
    // unit that has left the board may still name a slot where another now stands.
    if (Contains(unit)) SavedSlots::Clear(SlotOf(unit));
    Lift(unit);
}

void TowerRegistry::Lift(UnitTower& unit) {
    std::erase(supportTowerList, &unit);
    if (std::erase(activeTowerList, &unit) > 0) UnitTower::RemoveTower(unit);
    // Sent even if the unit was not listed, unlike `RemoveTower`.
    Vorn::OnNewTower(nullptr);
}

void TowerRegistry::ShowFrenzyAuras(bool show) const {
    for (const Ref<UnitTower>& unit : activeTowerList) ShowFrenzyAura(*unit, show);
}
