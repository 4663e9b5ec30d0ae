#pragma once

#include <vector>

#include "engine/core/Ref.hpp"

class BoardSlots;
class BuildPlatform;
class UnitTower;

// The units that stand on the board, in the order they came.
class TowerRegistry {
public:
    explicit TowerRegistry(const BoardSlots& slots) : slots(slots) {}

    const std::vector<Ref<UnitTower>>& Active() const { return activeTowerList; }
    const std::vector<Ref<UnitTower>>& Support() const { return supportTowerList; }
    bool Contains(const UnitTower& unit) const;
    int CountOfType(int typeID) const;
    // -1 for a unit that stands, or last stood, on no slot.
    int SlotOf(const UnitTower& unit) const;

    void Add(UnitTower& unit, BuildPlatform* platform, int nodeID, bool updatePath);
    void Remove(UnitTower& unit);
    // The same, but the saved entry stays.
    void Lift(UnitTower& unit);
    void ShowFrenzyAuras(bool show) const;

private:
    const BoardSlots& slots;
    std::vector<Ref<UnitTower>> activeTowerList;
    std::vector<Ref<UnitTower>> supportTowerList;
    int towerCounter = 0;
};
