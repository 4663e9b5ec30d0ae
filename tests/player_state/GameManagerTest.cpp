/*
 * Checks that GameManager keeps the tower table it read first, and that cheat mode marks the
 * player as a tester and puts the log on screen.
 */
#include <gmock/gmock.h>

#include "engine/ui/widgets/Label.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/PlayerStateTypes.hpp"
#include "player_state/tables/TowerInfoSO.hpp"
#include "support/EngineTest.hpp"

namespace {

class GameManagerTest : public EngineTest {
protected:
    GameManagerTest() { RegisterPlayerStateTypes(); }
};

TEST_F(GameManagerTest, TheTowerTableIsThatOfTheVersionAtTheFirstRead) {
    WriteContent("Configuration/TowerInfo_v7.json", R"({"type": "TowerInfoSO", "towerList": [{"name": "Seventh"}]})");
    GameManager::SetTowerTableVersion(7);
    EXPECT_EQ(GameManager::Instance()->TowerInfoList().at(0).name, "Seventh");
    // The table is already loaded, so a later change of version has no effect on it.
    GameManager::SetTowerTableVersion(0);
    EXPECT_EQ(GameManager::Instance()->TowerInfoList().at(0).name, "Seventh");
}

TEST_F(GameManagerTest, CheatingMarksATesterAndShowsTheLog) {
    GameManager& game = *GameManager::Instance();
    // No label exists yet, so the one found below was made by SetCheat.
    EXPECT_EQ(game.Owner().GetInChildren<Label>(), nullptr);
    game.SetCheat();
    LogInfo("on screen");
    Step(2);
    EXPECT_TRUE(AdAudience::Current().IsTest());
    EXPECT_THAT(game.Owner().GetInChildren<Label>()->Text(), testing::HasSubstr("on screen"));
}

} // namespace
