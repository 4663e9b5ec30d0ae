/*
 * Drives the board with the pointer, with raw fingers and with auto-merge, and checks that the
 * units on screen and the stored record agree. Expected boards use the notation of BoardTest: the
 * result of dropping a unit shows as a changed level, a moved digit or a dot. Timing matters
 * throughout, as lifted units follow the pointer and merges finish over several frames, so tests
 * run the clock between an action and its check.
 */
#include "BoardTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "foundation/pools/GameEffectPool.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "support/AnalyticsSpy.hpp"

using DragAndDropTest = BoardTest;
using AutoMergeTest = BoardTest;

TEST_F(DragAndDropTest, EveryKindOfDropLeavesTheBoardAndTheRecordInStep) {
    constexpr const char* AtMax = "Cannot upgrade! The unit is at max level";
    // The drops form a chain, each starting from the board that the one before it left. "224tt"
    // becomes ".24tt2" by the move, ".42tt2" by the swap, and ".43tt" when the 2 in slot 5 lands
    // on the 2 in slot 2. Dropping the 4 on a unit of the highest level swaps the two and still
    // shows the message.
    const struct {
        const char* what;
        int from;
        Vec2 to;
        const char* board;
        const char* message = "";
    } drops[] = {{"move", 0, Slot(5), ".24tt2"},
                 {"locked slot", 1, Slot(7), ".24tt2"},
                 {"off the board", 1, {500, 900}, ".24tt2"},
                 {"own slot", 1, Slot(1) + Vec2(25, 0), ".24tt2"},
                 {"swap", 1, Slot(2), ".42tt2"},
                 {"merge", 5, Slot(2), ".43tt"},
                 {"two of the highest level", 3, Slot(4), ".43tt", AtMax},
                 {"onto the highest level", 1, Slot(4), ".t3t4", AtMax},
                 {"trash", 2, ScreensSpy::Trash, ".t.t4"}};
    Place("224tt");
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        // Cleared so that a message from the previous drop cannot be taken for one of this drop.
        screens.message.clear();
        Drag(drop.from, drop.to);
        EXPECT_EQ(Board(), drop.board);
        EXPECT_EQ(Saved(), drop.board);
        EXPECT_EQ(screens.message, drop.message);
    }
    // Gives units that were merged or trashed time to disappear; the two of the highest level and
    // the 4 remain.
    RunFor(3);
    EXPECT_EQ(Scenes::FindAll<UnitTower>().size(), 3u);
}

TEST_F(DragAndDropTest, AMergeIsReportedAndANewHighestLevelAnnouncedOnce) {
    AnalyticsSpy analytics;
    BaseTracking::Instance()->Init();
    Place("6666");
    // Drops the events of placing the units, so that the next Take holds those of the merge alone.
    analytics.Take();
    Drag(0, Slot(1));
    using testing::AllOf, testing::HasSubstr;
    EXPECT_THAT(analytics.Take(),
                testing::ElementsAre(AllOf(HasSubstr("earn"), HasSubstr("buy_unit"), HasSubstr("unit_level_7")),
                                     AllOf(HasSubstr("earn"), HasSubstr("merge"), HasSubstr("unit_level_7")),
                                     AllOf(HasSubstr("spend"), HasSubstr("merge"), HasSubstr("unit_level_6"))));
    Drag(2, Slot(3));
    EXPECT_EQ(PlayerDataPrefabs::HIGHEST_TOWER_LEVEL(), 7);
    EXPECT_EQ(screens.unlockedLevel, 7);
    EXPECT_EQ(screens.cost, 144);
    // The second merge to level 7 must not add another request, as that level is no longer new.
    EXPECT_THAT(screens.requests, testing::ElementsAre(GameState::NewTower));

    // At once, while the unit that was merged away still lingers on top of the new one.
    Drag(3, Slot(1));
    // The two 7s in slots 3 and 1 make an 8.
    EXPECT_EQ(Board(), ".8");
}

TEST_F(DragAndDropTest, ALiftedUnitShowsItsPartnersFollowsThePointerAndStaysSaved) {
    GameEffectPool::Instance()->fxList = {{GameEffectType::MergeAble, SceneObject::Create("Halo")}};
    Place("2232");
    const SceneObject& unit = UnitOn(0).Owner();
    const Vec3 start = unit.Position();
    // Marks slots 1 to 3 in order. With a 2 lifted from "2232", its partners are in slots 1 and 3,
    // so the result is "*-*".
    const auto halos = [] {
        std::string marks;
        for (int slot = 1; slot <= 3; ++slot) marks += UnitOn(slot).Owner().FindChild("Halo") ? '*' : '-';
        return marks;
    };

    Press(Slot(0));
    MoveTo(Slot(5));
    // The unit does not jump to the pointer; it has yet to move here, and reaches it within the
    // next 0.2 s.
    EXPECT_EQ(unit.Position(), start);
    RunFor(0.2);
    EXPECT_LT(Distance(unit.Position(), TowerManager::SelectInfos()[5].GetPos()), 0.01f);
    EXPECT_EQ(halos(), "*-*");
    EXPECT_TRUE(ObjectAt("TrashBin").IsActive() && screens.trashShown);
    // The record keeps the unit in its old slot while it is in the air, so a relaunch in the
    // middle of a drag would not lose it.
    EXPECT_EQ(Saved(), "2232");

    Release();
    EXPECT_EQ(halos(), "---");
    EXPECT_TRUE(!ObjectAt("TrashBin").IsActive() && !screens.trashShown);
    EXPECT_EQ(unit.LocalScale(), Vec3(1));
    // Letting go does not end the phase at once; it lasts for a moment longer, but less than 0.2
    // s.
    EXPECT_TRUE(TowerManager::InDragNDropPhase());
    RunFor(0.2);
    EXPECT_FALSE(TowerManager::InDragNDropPhase());
}

TEST_F(DragAndDropTest, ATapOnTheTopOfAUnitLeavesItWhereItIs) {
    Place(".14");
    const UnitTower& unit = UnitOn(1);
    // This point is 70% of the way to slot 0, which is free and nearer than the unit's own slot. A
    // drop judged by the pointer alone would move the unit there.
    Tap(Lerp(Slot(1), Slot(0), 0.7f));
    EXPECT_EQ(Board(), ".14");
    // Slot 1 was built before slot 2, so being last in the list shows that the tap did reach the
    // unit and did not simply miss it.
    EXPECT_EQ(TowerManager::GetActiveTowerList().back(), &unit);
}

TEST_F(DragAndDropTest, TheFirstFingerDragsAndASecondChangesNothing) {
    // Runs the clock after the move, so these fingers are slow ones; the later part feeds moves
    // and lifts without a frame between them.
    const auto touch = [this](int finger, Vec2 point) {
        InputFeed::MoveFinger(finger, point);
        RunFor(0.2);
    };
    Place("114");
    const UnitTower* held = &UnitOn(0);
    touch(7, Slot(0));
    touch(8, Slot(2));
    touch(8, ScreensSpy::Trash);
    InputFeed::LiftFinger(8);
    touch(7, Slot(4));
    ASSERT_EQ(TowerManager::GetDragNDropTower(), held);
    EXPECT_LT(Distance(held->Owner().Position(), TowerManager::SelectInfos()[4].GetPos()), 0.01f);

    // A finger reports its last move and its lift together, and a quick one all of its way.
    InputFeed::MoveFinger(7, Slot(1));
    InputFeed::LiftFinger(7);
    InputFeed::MoveFinger(9, Slot(2));
    InputFeed::MoveFinger(9, Slot(5));
    InputFeed::LiftFinger(9);
    Step(5);
    EXPECT_EQ(Board(), ".2...4");
}

TEST_F(DragAndDropTest, APauseOverTheTrashPutsTheUnitBack) {
    Place("1");
    Press(Slot(0));
    MoveTo(ScreensSpy::Trash);
    RunFor(0.3);
    Application::SetPaused(PauseCause::Overlay, true);
    Step();
    // The finger lifts over the trash while the game is paused. The unit must return to its slot,
    // and the release must not count as a sale once the pause ends.
    Release();
    Application::SetPaused(PauseCause::Overlay, false);
    Step(2);
    EXPECT_EQ(Board(), "1");
    EXPECT_EQ(Saved(), "1");
    EXPECT_FALSE(screens.trashShown);
}

TEST_F(DragAndDropTest, NothingIsLiftedUnderAPopup) {
    Place("1");
    screens.state = GameState::Frenzy;
    Drag(0, ScreensSpy::Trash);
    EXPECT_EQ(Board(), "1");
}

TEST_F(DragAndDropTest, ACopyOfATemplateIsBuiltOnAFreeSlotAndDiscardedElsewhere) {
    Place("1");
    // Slot 0 is occupied and slot 8 is refused as well, so two of the three copies are discarded.
    // With the first unit and the copy in slot 2, two units remain in the scene.
    for (const int slot : {0, 8, 2}) {
        TowerManager::CreateDragNDropTower(*TowerManager::GetBuildableList()[4]);
        MoveTo(Slot(slot));
        TowerManager::ExitDragNDropPhase();
        Step();
    }
    EXPECT_EQ(Board(), "1.4");
    EXPECT_EQ(Scenes::FindAll<UnitTower>().size(), 2u);
}

TEST_F(DragAndDropTest, AFreeFormPickNeedsClearTerrain) {
    Place("1");
    Press(Slot(0));
    // Switched on after the press, so the unit is lifted from its slot in the usual way.
    TowerManager::GetInstance()->freeFormMode = true;
    const Vec2 meadow{270, 700};
    MoveTo(meadow);
    RunFor(0.2);
    // The same point is valid with 0.5 and invalid with 9, so the answer depends on the room asked
    // for and not on the place alone.
    EXPECT_TRUE(TowerManager::GetSelectInfo(meadow, 0.5f, true).HasValidPoint());
    EXPECT_EQ(TowerManager::GetSelectInfo(meadow, 9, true).invalidText, "Invalid build-point!");
    EXPECT_FALSE(TowerManager::GetSelectInfo({1e6, 1e6}, 0.5f, true).HasWorldPoint());
}

TEST_F(AutoMergeTest, PairsMergeInOrderOnGameTimeWhateverTheDragOffset) {
    Place("1313tt");
    TowerManager::SetDragNDropOffset({0, 200});
    TowerManager::ActiveAutoMerge(true);
    // With game time standing still no pair may merge, though frames go on. The drag to the trash
    // that follows must have no effect either, which the two units of the highest level in the
    // later boards show.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(Saved(), "1313tt");
    EXPECT_FALSE(screens.trashShown);
    Drag(4, ScreensSpy::Trash);

    Time::SetScale(1);
    RunFor(0.6);
    // The 1 from slot 0 has joined the one in slot 2. The 3s follow and make a 4 in slot 3, while
    // the two of the highest level stay, as they cannot merge.
    EXPECT_EQ(Saved(), ".323tt");
    RunFor(2);
    EXPECT_EQ(Board(), "..24tt");
    TowerManager::NewBuildTower(0, 2);
    // The new 2 forms a pair with the one in slot 2, and merging starts again without another call
    // to switch it on.
    EXPECT_TRUE(TowerManager::IsAutoMerging());
}

TEST_F(AutoMergeTest, SwitchingOffFinishesTheMergeUnderWayAndNoOther) {
    Place("1133");
    TowerManager::ActiveAutoMerge(true);
    // Long enough for the first merge to begin but not to end. The 1s still become a 2, and the 3s
    // are left alone.
    RunFor(0.2);
    TowerManager::ActiveAutoMerge(false);
    RunFor(2);
    EXPECT_EQ(Board(), ".233");
}

TEST_F(AutoMergeTest, ItWaitsForThePlayersDrop) {
    Place("1155");
    Press(Slot(0));
    TowerManager::ActiveAutoMerge(true);
    RunFor(1);
    // The pair of 5s is ready, but the player's unit is still in the air, so merging waits. After
    // the drop makes a 2, the 5s become a 6.
    EXPECT_FALSE(TowerManager::IsAutoMerging());
    MoveTo(Slot(1));
    Release();
    EXPECT_EQ(Saved(), ".255");
    RunFor(1);
    EXPECT_EQ(Board(), ".2.6");
}

TEST_F(AutoMergeTest, TheFrenzyAuraFollowsTheBoostEvenInThePlayersHand) {
    // Set before the units are built, so that they appear with the aura already on.
    GameControl::isDoubleDamage = true;
    Place("12");
    EXPECT_TRUE(UnitOn(0).auraFrenzyEff->IsActive());
    Press(Slot(0));
    GameControl::isDoubleDamage = false;
    // Called while the first unit is lifted. A unit in the hand must lose its aura along with
    // those on the board.
    TowerManager::ActiveFrenzyTower(false);
    Release();
    EXPECT_FALSE(UnitOn(0).auraFrenzyEff->IsActive() || UnitOn(1).auraFrenzyEff->IsActive());
}
