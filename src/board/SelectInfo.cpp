/*
 * Tells what may be built at a slot or a free point, and where a unit would stand. The slot
 * constructor filters the templates once, while position, tower and occupancy are asked of the
 * platform at each call, so the list does not follow later changes on the board. Free-form mode
 * takes the platform out of most answers.
 */
#include "board/SelectInfo.hpp"

#include <algorithm>

#include "board/TowerManager.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "units/UnitTower.hpp"

SelectInfo::SelectInfo(BuildPlatform& platform, SceneObject* obj, int nodeID, bool unlocked)
    : platform(platform), obj(obj), nodeID(nodeID), unlocked(unlocked) {
    // A slot that cannot be built on keeps an empty list, so outside free-form mode
    // `CanBuildTower` refuses every template.
    if (!AvailableForBuild()) return;
    // Where a unit would cut off a path, only mines stay on offer.
    const bool minesOnly = PathBlocked();
    for (const Ref<UnitTower>& tower : TowerManager::GetBuildableList()) {
        if (TowerManager::CheckTowerCounterLimit(tower->GetTypeID(), tower->limitInScene) &&
            std::ranges::count(platform.unavailablePrefabIDList, tower->prefabID) == 0 &&
            (!minesOnly || tower->IsMine())) {
            buildableList.push_back(tower);
        }
    }
}

Vec3 SelectInfo::GetPos() const {
    return TowerManager::UseFreeFormMode() || !platform ? buildPoint : platform->GetNode(nodeID).GetPos();
}

Quat SelectInfo::GetRot() const {
    if (TowerManager::UseFreeFormMode() || !platform) return {};
    return Euler(0, EulerAngles(platform->GetRot()).y, 0);
}

UnitTower* SelectInfo::GetTower() const {
    return platform ? platform->GetNode(nodeID).GetTower() : nullptr;
}

bool SelectInfo::IsOccupied() const {
    return platform && nodeID >= 0 && platform->GetNode(nodeID).IsOccupied();
}

bool SelectInfo::CanBuildTower(int towerPID) const {
    return TowerManager::UseFreeFormMode() ||
           std::ranges::any_of(buildableList, [=](const Ref<UnitTower>& tower) { return tower->prefabID == towerPID; });
}

bool SelectInfo::AvailableForBuild() const {
    if (TowerManager::UseFreeFormMode()) return !invalidPoint;
    // The platform is tested first, as the other tests go through it.
    return platform && !platform->GetNode(nodeID).IsBlockedForTower() && !GetTower() && !IsOccupied();
}

bool SelectInfo::PathBlocked() const {
    return platform && !platform->CheckForNode(nodeID);
}
