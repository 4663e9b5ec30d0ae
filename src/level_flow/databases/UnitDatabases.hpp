#pragma once

#include <string_view>
#include <tuple>

#include "level_flow/databases/Database.hpp"

class UnitCreep;
class UnitTower;

// A database of unit templates.
template <class Db, class UnitType>
class UnitDatabase : public ItemDatabase<Db, UnitType> {
public:
    static std::vector<Ref<UnitType>>& GetList(bool verify = true);
    static std::vector<std::string> Labels();
    // Fills each empty entry from `objList` or drops it, and brings `objList` in step.
    static void VerifyList();
    // Warns of every template whose id an earlier one has.
    static void CheckPrefabID();

    std::vector<Ref<SceneObject>> objList;
};

// Entry i is the unit of level i.
class Tower_DB : public UnitDatabase<Tower_DB, UnitTower> {
public:
    static constexpr std::string_view Location = "DB/TowerDB_v3";
    static constexpr std::string_view SharedIdWarning =
        "Tower prefab - {} is using a prefabID used by other tower prefab";

    // Which tower table goes with this database; 0 is the default one.
    static int DbVersion();
    static void SetDbVersion(int version);

    auto Lists() { return std::tie(towerList, objList); }

    std::vector<Ref<UnitTower>> towerList;

    FIELDS(Tower_DB, Asset, objList, towerList, copiedFromOldDB)
};

// Templates that share an id are that kind's variants, in the order that the stages use them.
class Creep_DB : public UnitDatabase<Creep_DB, UnitCreep> {
public:
    static constexpr std::string_view Location = "DB/CreepDB";
    static constexpr std::string_view SharedIdWarning =
        "Creep prefab - {} is using a prefabID used by other creep prefab";

    auto Lists() { return std::tie(creepList, objList); }

    std::vector<Ref<UnitCreep>> creepList;

    FIELDS(Creep_DB, Asset, objList, creepList, copiedFromOldDB)
};
