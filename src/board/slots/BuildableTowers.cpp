/*
 * Keeps the list of towers that can be built, where a tower's position is its level, and a hidden
 * preview copy for each one added later. `Load` fills the list from the database, `Add` extends it
 * or swaps an entry, and `ShowSample` places one of the copies on the board.
 */
#include "board/slots/BuildableTowers.hpp"

#include <algorithm>

#include "board/SelectInfo.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/UnitDatabases.hpp"
#include "units/UnitTower.hpp"

namespace {

int IndexOf(const std::vector<Ref<UnitTower>>& towers, int prefabID) {
    const auto found = std::ranges::find(towers, prefabID, [](const Ref<UnitTower>& tower) { return tower->prefabID; });
    return found == towers.end() ? -1 : static_cast<int>(found - towers.begin());
}

} // namespace

void BuildableTowers::Load(const std::vector<int>& unavailablePrefabIDs) {
    buildableList = Tower_DB::GetList();
    // Works on a copy of the list, so the database keeps its entries.
    std::erase_if(buildableList, [&](const Ref<UnitTower>& tower) {
        return tower->hideInInspector || std::ranges::count(unavailablePrefabIDs, tower->prefabID) > 0;
    });
}

const UnitTower* BuildableTowers::At(int level) const {
    return level >= 0 && level < std::ssize(buildableList) ? buildableList[level].Get() : nullptr;
}

void BuildableTowers::Add(int prefabID, int replacePID) {
    // Looked up in the whole database, so a tower that `Load` left out can still be added.
    const int known = IndexOf(Tower_DB::GetList(), prefabID);
    if (known < 0) {
        LogWarning("Invalid prefabID?");
        return;
    }
    // Leaves before anything is instantiated, so a repeated call makes no second copy.
    if (IndexOf(buildableList, prefabID) >= 0) return;

    UnitTower& tower = *Tower_DB::GetList()[known];
    UnitTower& sample = Instantiate(tower);
    sample.isPreview = true;
    sample.Owner().SetActive(false);
    sampleList.emplace_back(sample);

    // A replacement takes over the old tower's level: if `replacePID` is at index 2, the new tower
    // becomes level 2. An ID that is not in the list appends instead.
    if (const int replaced = IndexOf(buildableList, replacePID); replaced >= 0) {
        buildableList[replaced] = tower;
        Vorn::OnReplaceBuildable(replaced, tower);
    } else {
        buildableList.emplace_back(tower);
        Vorn::OnNewBuildable(tower);
    }
}

void BuildableTowers::ShowSample(int prefabID, const SelectInfo& place) {
    // Comes first, so at most one copy is visible, and an ID without a copy leaves none.
    HideSample();
    const int index = IndexOf(sampleList, prefabID);
    if (index < 0) return;
    activeSample = sampleList[index];
    SceneObject& object = activeSample->Owner();
    object.SetPosition(place.GetPos());
    object.SetRotation(place.GetRot());
    object.SetActive(true);
}

void BuildableTowers::HideSample() {
    if (activeSample) activeSample->Owner().SetActive(false);
    activeSample = nullptr;
}
