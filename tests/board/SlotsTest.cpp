/*
 * Checks how the board's slots fill, lock, open and are saved. The tests act through TowerManager
 * or the pointer and then read Board(), the units as they stand, and Saved(), the record. Both are
 * strings with one character per slot from slot 0: a digit for the level and a dot for an empty
 * slot, with empty slots at the end left out.
 */
#include "BoardTest.hpp"
#include "engine/core/Time.hpp"
#include "foundation/GameUtils.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/routing/BuildPlatform.hpp"

using SlotsTest = BoardTest;

TEST_F(SlotsTest, PurchasesFillTheFirstFreeSlotAndAnswerTheirLabel) {
    Place("1.1");
    PlayerDataPrefabs::SET_HIGHEST_TOWER_LEVEL(5);
    EXPECT_EQ(TowerManager::NewBuildTower(), 1);
    PlayerDataPrefabs::SET_HIGHEST_TOWER_LEVEL(8);
    EXPECT_EQ(TowerManager::NewBuildTower(), 3);
    EXPECT_EQ(TowerManager::NewBuildTower(-1, 5), 5);
    // Slot 0 is taken, level 30 is refused for the free slot 5, and with -1 leaving the choice of
    // slot to the board, levels 31 and 0 are refused. None of these refusals may show a message.
    for (const auto& [slot, level] : {std::pair{0, 2}, {5, 30}, {-1, 31}, {-1, 0}}) {
        EXPECT_EQ(TowerManager::NewBuildTower(slot, level), -1) << slot << ", " << level;
    }
    EXPECT_EQ(Board(), "10134");
    EXPECT_EQ(Saved(), "10134");
    EXPECT_EQ(screens.message, "");
}

// Six slots are open. With units in 0 to 3 and the one from slot 2 in hand, two purchases fill 4
// and 5; the third must fail although slot 2 looks empty, or the unit would have nowhere to
// return.
TEST_F(SlotsTest, AUnitInHandKeepsItsSlotFromPurchases) {
    Place("1234");
    Press(Slot(2));
    EXPECT_NE(TowerManager::NewBuildTower(), -1);
    EXPECT_NE(TowerManager::NewBuildTower(), -1);
    EXPECT_EQ(TowerManager::NewBuildTower(), -1);
    EXPECT_EQ(screens.message, "Not enough slot");
    Release();
    EXPECT_EQ(Board(), "123400");
}

TEST_F(SlotsTest, RestoringLeavesTheRecordAloneAndEndsBeforeAnAutomaticMerge) {
    // Each entry is a level followed by a slot, so this reads as "20.52". Slots 0 and 4 both hold
    // level 2 and merge into a level 3 in slot 0, giving "30.5".
    const std::vector<SlotTDInfo> saved{{2, 4}, {2, 0}, {5, 3}, {0, 1}};
    Record().slots = saved;
    LoadScene("Board");
    TowerManager::ActiveAutoMerge(true);
    TowerManager::RestoreSavedUnits();
    EXPECT_EQ(Record().slots, saved);
    EXPECT_EQ(TowerManager::SelectInfos().size(), 12u);
    RunFor(1);
    EXPECT_EQ(Board(), "30.5");
    EXPECT_EQ(Saved(), "30.5");
}

TEST_F(SlotsTest, LockedSlotsAreOfferedAndOpenedInOrder) {
    Tap(Slot(5));
    EXPECT_EQ(screens.message, "");
    Tap(Slot(9));
    // Messages count slots from one, so index 6 is slot 7.
    EXPECT_EQ(screens.message, "You have to unlock slot 7 first");
    EXPECT_THAT(screens.requests, testing::IsEmpty());
    Tap(Slot(6));
    EXPECT_THAT(screens.requests, testing::ElementsAre(GameState::UnlockSlot));
    EXPECT_EQ(screens.slotToUnlock, 6);
    EXPECT_EQ(Time::Scale(), 0);

    const SceneObject& lock =
        *GameUtils::GetChildByName(*GameUtils::GetChildByName(ObjectAt("Platform2"), "SelectInfo2"), "LockObj");
    EXPECT_TRUE(lock.IsActive());
    EXPECT_EQ(TowerManager::GetInstance()->GetCurrentLockSlotPosition(), lock.Position());
    TowerManager::UnlockSlot();
    EXPECT_FALSE(lock.IsActive());
    Place("1");
    Drag(0, Slot(6));
    EXPECT_EQ(Board(), "......1");

    // With all 12 slots open there is none left to unlock, which must not throw.
    PlayerDataPrefabs::SET_SLOT_COUNT(12);
    EXPECT_NO_THROW(TowerManager::UnlockSlot());
}

TEST_F(SlotsTest, UnregisteringTwiceCountsOnce) {
    Place("33");
    EXPECT_FALSE(TowerManager::CheckTowerCounterLimit(3, 2));
    TowerManager::RemoveTower(UnitOn(0));
    TowerManager::RemoveTower(UnitOn(0));
    // One level 3 unit remains: below a limit of 2, but at a limit of 1. Counting the second
    // removal would let both checks answer true.
    EXPECT_TRUE(TowerManager::CheckTowerCounterLimit(3, 2));
    EXPECT_FALSE(TowerManager::CheckTowerCounterLimit(3, 1));
    EXPECT_EQ(Saved(), ".3");
}

TEST_F(SlotsTest, AUnitPlacedByHandTakesTheNearestNodeOrAPlatformOfItsOwn) {
    const UnitTower& original = *TowerManager::GetBuildableList()[4];
    const Vec3 far{40, 0, 40};
    const UnitTower& near =
        Instantiate(original, TowerManager::SelectInfos()[1].GetPos() + Vec3(0.1f, 0, 0.1f), Quat{});
    const UnitTower& alone = Instantiate(original, far, Quat{});
    Step(3);

    EXPECT_EQ(&UnitOn(1), &near);
    EXPECT_EQ(alone.buildPlatform->Owner().Parent(), &alone.Owner());
    EXPECT_EQ(alone.buildPlatform->GetNode(0).GetTower(), &alone);
    EXPECT_EQ(Saved(), ".4");
    EXPECT_THAT(TowerManager::GetUnitsWithinRange(far + Direction::Right, 0.8f), testing::ElementsAre(&alone));
}

TEST_F(SlotsTest, ATemplateCanJoinLaterAndBePreviewed) {
    TowerManager& board = *TowerManager::GetInstance();
    board.unavailablePrefabIDList = {28, 29};
    board.OnCreated();
    std::vector<int> announced;
    // New templates are noted by their ID and replacements by their negated index, so one list
    // shows both the order and the kind of event.
    Vorn::onNewBuildableE.Connect([&](UnitTower& tower) { announced.push_back(tower.prefabID); });
    Vorn::onReplaceBuildableE.Connect([&](int index, UnitTower&) { announced.push_back(-index); });
    TowerManager::AddBuildable(28);
    TowerManager::AddBuildable(29, 3);
    TowerManager::AddBuildable(99);
    EXPECT_THAT(announced, testing::ElementsAre(28, -3));
    EXPECT_EQ(Logged(LogLevel::Warning, "Invalid prefabID?"), 1);

    const SelectInfo& slot = TowerManager::SelectInfos()[2];
    TowerManager::ShowSampleTower(28, slot);
    Step(3);
    EXPECT_EQ(Ref(Scenes::Find<UnitTower>())->Owner().Position(), slot.GetPos());
    EXPECT_EQ(Board(), "");
    TowerManager::HideSampleTower();
    EXPECT_EQ(Scenes::Find<UnitTower>(), nullptr);
}
