#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.hpp"

class Sprite;

struct TowerInfo {
    std::string name;
    Ref<Sprite> storeIcon;

    RECORD_FIELDS(TowerInfo, name, storeIcon)
};

// What the screens show of each unit, by level.
class TowerInfoSO : public Asset {
public:
    // The table that goes with a version of the tower database. Throws a `ContentError` when there is none.
    static TowerInfoSO& Load(int dbVersion);

    // Authoring aids: append numbered copies of the first entry, `number` - 1 of them.
    void DuplicateToNumber(int number);
    void CreateDefaultV1() { DuplicateToNumber(50); }
    void CreateDefaultV2() { DuplicateToNumber(25); }

    std::vector<TowerInfo> towerList;

    FIELDS(TowerInfoSO, Asset, towerList)
};
