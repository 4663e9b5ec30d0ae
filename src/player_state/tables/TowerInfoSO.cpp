/*
 * Picks the tower table whose asset name matches a database version, and fills a table with
 * numbered copies for authoring.
 */
#include "player_state/tables/TowerInfoSO.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Resources.hpp"

TowerInfoSO& TowerInfoSO::Load(int dbVersion) {
    const std::string path =
        dbVersion == 0 ? "Configuration/TowerInfo_Default" : fmt::format("Configuration/TowerInfo_v{}", dbVersion);
    TowerInfoSO* table = Resources::Load<TowerInfoSO>(path);
    if (!table) throw ContentError(path + ": there is no such tower table");
    return *table;
}

void TowerInfoSO::DuplicateToNumber(int number) {
    if (towerList.empty()) {
        LogError("Add 1 default element");
        return;
    }
    // A copy, because push_back may move the list's storage and leave a reference dangling. With
    // "Tower" and 3, the list gains "Tower 1" and "Tower 2".
    const TowerInfo first = towerList.front();
    for (int i = 1; i < number; ++i) towerList.push_back({fmt::format("{} {}", first.name, i), first.storeIcon});
}
