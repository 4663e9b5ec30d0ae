#pragma once

#include <vector>

#include "engine/core/Ref.hpp"

struct SelectInfo;
class UnitTower;

// The templates that can be built, by level, and their preview copies.
class BuildableTowers {
public:
    // From the tower database, without its hidden entries and those named.
    void Load(const std::vector<int>& unavailablePrefabIDs);
    const std::vector<Ref<UnitTower>>& All() const { return buildableList; }
    // Null outside the list.
    const UnitTower* At(int level) const;
    void Add(int prefabID, int replacePID);

    // Only a template that came through `Add` has a preview copy.
    void ShowSample(int prefabID, const SelectInfo& place);
    void HideSample();

private:
    std::vector<Ref<UnitTower>> buildableList;
    std::vector<Ref<UnitTower>> sampleList;
    Ref<UnitTower> activeSample;
};
