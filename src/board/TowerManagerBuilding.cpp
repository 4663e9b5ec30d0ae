/*
 * Puts units on the board and takes them off it. NewBuildTower turns a slot index and a level into
 * a free slot and a template, BuildTower makes the unit from them, and AddTower enters it in the
 * registry, which shares the board's Parts with the drag and the auto merger. Saved units come
 * back by the same path, with the auto merger switched off meanwhile. A unit that already stands
 * in the scene needs no template: PreBuildTower finds or creates a platform for it and registers
 * it there.
 */
#include <algorithm>

#include "board/TowerManagerParts.hpp"
#include "board/UnitReports.hpp"
#include "board/slots/SavedSlots.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "player_state/record/DataCreatePlayer.hpp"
#include "units/UnitTower.hpp"

namespace {

struct Order {
    int level;
    // What analytics calls it.
    int label;
};

// The template's index lies the gap below the highest level and never under 0: a highest level of
// 7 with a gap of 3 gives {4, 4}, while 2 with a gap of 3 gives {0, 1}.
Order OrderOfBuyButton() {
    const int highest = PlayerDataPrefabs::HIGHEST_TOWER_LEVEL();
    LogInfo("{} {}", highest, GameControl::buyUnitLevelGap);
    const int level = highest - GameControl::buyUnitLevelGap;
    return level > 0 ? Order{level, level} : Order{0, 1};
}

// With a named slot the level is itself the template's index, without one it counts from 1: level
// 3 gives {3, 3} in the first case and {2, 3} in the second. A negative level becomes 0 for a
// named slot and otherwise leaves the choice to the buy button's rule.
Order OrderOf(bool forNamedSlot, int level) {
    if (forNamedSlot) return {std::max(level, 0), std::max(level, 0)};
    return level >= 0 ? Order{level - 1, level} : OrderOfBuyButton();
}

} // namespace

int TowerManager::NewBuildTower(int index, int level) {
    const Parts& board = Board();
    if (IsFull()) {
        BattleScreens::Current().ShowMessage("Not enough slot", true);
        return -1;
    }

    const bool named = board.slots.At(index) != nullptr;
    // The slot that a held unit came from counts as taken although it is empty, because a
    // cancelled drag puts the unit back there.
    const auto isTaken = [&](int i) { return board.slots.At(i)->GetTower() || i == board.drag.StartSlot(); };
    if (!named) {
        // If no slot is free, the index stops where At gives null, and the check below returns -1.
        index = 0;
        while (board.slots.At(index) && isTaken(index)) ++index;
    }
    const SelectInfo* slot = board.slots.At(index);
    if (!slot || isTaken(index)) return -1;

    const Order order = OrderOf(named, level);
    const UnitTower* original = board.buildables.At(order.level);
    if (!original) return -1;
    BuildTower(*original, *slot->platform, slot->nodeID);
    return order.label;
}

void TowerManager::RestoreSavedUnits() {
    AutoMerger& autoMerger = Board().autoMerger;
    const bool boosted = autoMerger.IsActive();
    // BuildTower would otherwise start merging while later entries still wait for their slots.
    // Switching the boost back on looks for pairs once, over the whole board.
    autoMerger.SetActive(false);
    for (const SlotTDInfo& entry : SavedSlots::Entries()) NewBuildTower(entry.slotIndex, entry.towerLevel);
    autoMerger.SetActive(boosted);
}

std::vector<SlotTDInfo> TowerManager::Occupancy() {
    const Parts& board = Board();
    std::vector<SlotTDInfo> entries;
    for (int i = 0; board.slots.At(i); ++i) {
        // A held unit is missing from its slot, so it is listed under the slot it was lifted from.
        const UnitTower* unit = i == board.drag.StartSlot() ? board.drag.Tower() : board.slots.At(i)->GetTower();
        if (unit) entries.push_back({unit->prefabID, i});
    }
    return entries;
}

UnitTower& TowerManager::BuildTower(const UnitTower& original, BuildPlatform& platform, int nodeID, bool /*useRsc*/,
                                    bool isUpgrade, int typeID) {
    // Platforms lie on their backs.
    const Quat upright = platform.GetRot() * Euler(-90, 0, 0);
    UnitTower& unit = Instantiate(original, platform.GetNode(nodeID).GetPos(), upright);
    if (UseFreeFormMode()) platform.Owner().SetParent(&unit.Owner());
    if (typeID >= 0) unit.SetTypeID(typeID);
    ReportUnits("buy_unit", unit.prefabID, 1);
    // The unit has to be registered before merging is asked for, since pairs are sought among
    // registered units.
    AddTower(unit, &platform, nodeID, !isUpgrade);
    if (Board().autoMerger.IsActive()) AutoMerge();
    return unit;
}

void TowerManager::AddTower(UnitTower& unit, BuildPlatform* platform, int nodeID, bool updatePath) {
    Board().registry.Add(unit, platform, nodeID, updatePath);
}

void TowerManager::RemoveTower(UnitTower& unit) {
    Board().registry.Remove(unit);
}

void TowerManager::PreBuildTower(UnitTower& unit) {
    LogInfo("PreBUILDDDDDDDDDDDDDDDDDDDDDDDDD");
    const Vec3 position = unit.Owner().Position();
    const auto nearby = Physics::CollidersInSphere(position, GetGridSize(), MaskOf(Vorn::GetLayerPlatform()));
    BuildPlatform* platform = nearby.empty() ? nullptr : nearby.front()->Owner().Get<BuildPlatform>();
    const NodeTD* node = platform ? platform->GetNearestNode(position) : nullptr;
    // Only the first collider found is considered. A node exactly one grid size away is already
    // too far, and the unit then gets a platform of its own.
    if (node && Distance(node->GetPos(), position) < GetGridSize()) {
        unit.Owner().SetPosition(node->GetPos());
        AddTower(unit, platform, node->ID);
    } else {
        AddTower(unit, &CreatePlatformForTower(unit, GetGridSize()), 0);
    }
}

BuildPlatform& TowerManager::CreatePlatformForTower(UnitTower& unit, float size) {
    SceneObject& object = SceneObject::Create("platform", &unit.Owner());
    object.SetLayer(Vorn::GetLayerPlatform());
    // BuildTower's turn of -90 degrees about the same axis undoes this one.
    object.SetRotation(Euler(90, 0, 0));
    object.Add<HitSphere>().radius = size * 0.5f;
    BuildPlatform& platform = object.Add<BuildPlatform>();
    platform.SingleNodePlatform();
    platform.SetEnabled(false);
    return platform;
}
