/*
 * Checks the lookups and repairs of the effect, creep and damage table databases, and the price
 * curve for buying units. The database tests write a small JSON database first and then go through
 * the static accessors, which read that content. The price test needs only the level gap that it
 * sets on GameControl.
 */
#include "level_flow/BattlePrices.hpp"
#include "level_flow/LevelFlowTest.hpp"
#include "level_flow/databases/DamageTable_DB.hpp"
#include "level_flow/databases/Effect_DB.hpp"
#include "level_flow/databases/UnitDatabases.hpp"

using testing::ElementsAre;

namespace {

using DatabaseTest = LevelFlowTest;

TEST_F(DatabaseTest, LookupsAnswerTheFirstMatchOrNothing) {
    // Two entries share id 9. A search by id stops at the first, so even the entry at position 2
    // is reported as index 1. Having no name, it is labelled "Item".
    WriteContent("DB/EffectDB.json", R"({ "type": "Effect_DB", "effectList": [
        { "prefabID": 4, "name": "Burn" }, { "prefabID": 9, "name": "Chill" }, { "prefabID": 9 }
    ] })");
    EXPECT_EQ(Effect_DB::GetPrefab(9)->name, "Chill");
    EXPECT_EQ(Effect_DB::GetPrefabIndex(Effect_DB::GetItem(2)), 1);
    EXPECT_EQ(Effect_DB::GetPrefab(5), nullptr);
    EXPECT_EQ(Effect_DB::GetItem(3), nullptr);
    EXPECT_EQ(Effect_DB::GetPrefabIndex(Effect_DB::GetPrefab(5)), -1);
    EXPECT_THAT(Effect_DB::Labels(), ElementsAre("0 - Burn", "1 - Chill", "2 - Item"));

    WriteContent("DB/EffectDB_Obsolete.json", R"({ "type": "EffectDB", "effectList": [{ "prefabID": 1 }] })");
    // The old entries replace the three above instead of joining them, so one id is left.
    Effect_DB::CopyFromOldDB();
    EXPECT_THAT(Effect_DB::GetPrefabIDList(), ElementsAre(1));
    EXPECT_TRUE(Effect_DB::UpdatedToPost_2018_3());
}

TEST_F(DatabaseTest, AUnitListIsRepairedFromItsObjects) {
    // An object without any component, so it cannot supply the creep that is absent at its
    // position.
    WriteContent("Rock.json", "{}");
    WriteContent("DB/CreepDB.json", R"({ "type": "Creep_DB",
        "creepList": ["A", null, null, "B", null], "objList": [null, "Rock", "Boss"] })");
    // Position 1 is dropped twice against the rock, B moves up to it, and the boss at position 2 fills the last gap.
    EXPECT_THAT(Creep_DB::GetPrefabIDList(), ElementsAre(0, 0, 7));
    // The repair works both ways: the object list is also rebuilt, and each object ends up at its
    // creep's position.
    std::vector<std::string> objects;
    for (const Ref<SceneObject>& object : Creep_DB::GetDB().objList) objects.push_back(object->Name());
    EXPECT_THAT(objects, ElementsAre("A", "B", "Boss"));

    Creep_DB::CheckPrefabID();
    // A and B share id 0, but only the later one is reported. The first count rules out a warning
    // for any other creep.
    EXPECT_EQ(Logged(LogLevel::Warning, "Creep prefab - "), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "Creep prefab - B is using a prefabID used by other creep prefab"), 1);
}

TEST_F(DatabaseTest, AMissingArmourFactorIsAContentError) {
    // Hide has one modifier for two damage types, so the factor for Fire is lacking. The error
    // must name both.
    WriteContent("DB/DamageTableDB.json", R"({ "type": "DamageTable_DB",
        "damageTypeList": [{ "name": "Pierce" }, { "name": "Fire" }], "armorTypeList": [{ "name": "Hide", "modifiers": [1] }] })");
    EXPECT_THAT(DamageTable_DB::GetArmorList,
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("Hide.*Fire")));
}

TEST_F(DatabaseTest, PricesRiseByAFifthPerLevelBeyondTheGap) {
    GameControl::buyUnitLevelGap = 5;
    // The price is 100 * 1.2^(level - 5), rounded once at the end. Level 9 shows it: 207.36 gives
    // 207, while rounding at each level would go from 173 to 208.
    const int table[][2] = {{0, 100},  {5, 100},  {6, 120},  {7, 144},   {8, 173},   {9, 207},
                            {10, 249}, {12, 358}, {15, 619}, {20, 1541}, {25, 3834}, {30, 9540}};
    for (const auto& [level, price] : table) EXPECT_EQ(GameUtils::GetBuyTowerCost(level), price) << level;
    EXPECT_EQ(GameUtils::UNIT_MAX_LEVEL(), 29);
}

} // namespace
