/*
 * Checks how tables are loaded from content files: which tower file a database version selects,
 * how a table is filled up to a given length, and what the loader returns when a file is absent or
 * of another type.
 */
#include "foundation/sound/SoundData.hpp"
#include "player_state/PlayerStateTypes.hpp"
#include "player_state/tables/LoadResourcesController.hpp"
#include "player_state/tables/TowerInfoSO.hpp"
#include "support/EngineTest.hpp"

class TablesTest : public EngineTest {
protected:
    TablesTest() { RegisterPlayerStateTypes(); }
};

TEST_F(TablesTest, TheTowerTableGoesWithTheDatabaseVersion) {
    WriteContent("Configuration/TowerInfo_Default.json", R"({"type": "TowerInfoSO"})");
    WriteContent("Configuration/TowerInfo_v7.json", R"({"type": "TowerInfoSO", "towerList": [{"name": "Sling"}]})");
    // A version without a file throws and does not fall back to the default table, which version 0
    // selects.
    EXPECT_THROW(TowerInfoSO::Load(8), ContentError);

    // An empty list has no element to copy, so filling it up reports an error.
    TowerInfoSO::Load(0).DuplicateToNumber(3);
    EXPECT_EQ(Logged(LogLevel::Error, "Add 1 default element"), 1);
    TowerInfoSO& table = TowerInfoSO::Load(7);
    table.DuplicateToNumber(3);
    ASSERT_EQ(table.towerList.size(), 3u);
    EXPECT_EQ(table.towerList[2].name, "Sling 2");
}

TEST_F(TablesTest, AskingForTheWrongTypeDoesNotSpoilTheCache) {
    LoadResourcesController& loader = *LoadResourcesController::Instance();
    // SoundData is asked for as the wrong type first, because a null remembered from that request
    // would break the correct one below.
    EXPECT_EQ(loader.Load<TowerInfoSO>("Configuration/", "SoundData"), nullptr);
    EXPECT_EQ(loader.Load<SoundData>("Configuration/", "Missing"), nullptr);
    EXPECT_NE(loader.LoadSoundData(), nullptr);
}
