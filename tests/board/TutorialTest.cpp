/*
 * Runs the tutorial on the board: an overlay that blocks the pointer except at a hole, the hand
 * that shows the first merge, and the steps started by a wave. A step waits for its button and
 * closes on the tap, and the next one follows about a second later. The end of the steps sets
 * isPassTutorialFrenzy, which keeps them from running again until it is reset.
 */
#include "BoardTest.hpp"
#include "board/TutorialManager.hpp"
#include "engine/ui/Pointer.hpp"

class TutorialTest : public BoardTest {
protected:
    static std::string Caption() { return Tutorial().IsShow() ? TextOf("Caption/Text") : "(hidden)"; }
    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }

    void BeginSteps() {
        Tutorial().OnWaveSpawned(TutorialManager::IndexActiveFrenzy);
        Step(4);
    }
};

TEST_F(TutorialTest, OnlyThePaddedHoleLetsThePointerThrough) {
    Tutorial().ShowTutorial(ObjectAt("First"), 10, "Press", false);
    // The button is 120 by 60 pixels, and a canvas unit is half a pixel.
    for (const Vec2& edge : {Vec2{65, 0}, {-65, 0}, {0, 35}, {0, -35}}) {
        EXPECT_EQ(UiPointer::HitTest(CentreOf("First") + edge * 0.97f), nullptr);
        EXPECT_NE(UiPointer::HitTest(CentreOf("First") + edge * 1.03f), nullptr);
    }
    EXPECT_EQ(UiPointer::HitTest(CentreOf("First")), &ObjectAt("First"));
}

TEST_F(TutorialTest, ThePressThatEndsTheFirstTutorialSavesTheBoardAndMayAlreadyDrag) {
    Record().isPassTutorial = false;
    Tutorial().ShowTutorial(ObjectAt("First"), 10, "Press", true);
    Place("00");
    EXPECT_TRUE(Record().slots.empty());

    Tutorial().MoveHand(false, "Merge");
    RunFor(2.5);
    EXPECT_EQ(screens.message, "Merge");
    EXPECT_GT(ObjectAt("MergingHand").Position().y, ObjectAt("MergeFrom").Position().y + 20);
    // This one press ends the tutorial, saves the two units and picks one up; dropping it on slot
    // 0 merges them, so "00" becomes "1".
    Press(Slot(1));
    EXPECT_EQ(Saved(), "00");
    EXPECT_TRUE(Record().isPassTutorial && GameControl::IsGamePlaying());
    MoveTo(Slot(0));
    Release();
    RunFor(1.5);
    EXPECT_EQ(Saved(), "1");
    EXPECT_EQ(screens.message, "");
    EXPECT_FALSE(Tutorial().IsShow());
}

TEST_F(TutorialTest, StepsWaitForTheirButtonsHoldTheBoardAndRunOnce) {
    Place("1");
    BeginSteps();
    EXPECT_EQ(Caption(), "first");
    Tap(CentreOf("First"));
    // Between two steps no caption shows, yet the board must still refuse drags.
    Drag(0, Slot(3));
    EXPECT_EQ(Board(), "1");
    EXPECT_EQ(Caption(), "(hidden)");
    RunFor(1.1);
    EXPECT_EQ(Caption(), "second");
    EXPECT_FALSE(Record().isPassTutorialFrenzy);
    Tap(CentreOf("Second"));
    Step();
    EXPECT_TRUE(UtilityGame::LoadDataCreatePlayer().isPassTutorialFrenzy);

    BeginSteps();
    EXPECT_FALSE(Tutorial().IsShowing());
    Tutorial().ResetTutorialFrenzy();
    BeginSteps();
    EXPECT_TRUE(Tutorial().IsShowing());
}

TEST_F(TutorialTest, ACoveredButtonIsWaitedForAndOneThatHasGoneIsPassed) {
    BeginSteps();
    ObjectAt("Screens/Popup").SetActive(true);
    RunFor(3);
    EXPECT_EQ(Caption(), "(hidden)");
    ObjectAt("Screens/Popup").SetActive(false);
    Step();
    EXPECT_EQ(Caption(), "first");

    // Neither button can be tapped from here on, so waiting for one would never end.
    Destroy(ObjectAt("First"));
    ObjectAt("Second").SetActive(false);
    RunFor(1.2);
    EXPECT_FALSE(Tutorial().IsShowing() || Tutorial().IsShow());
    EXPECT_TRUE(Record().isPassTutorialFrenzy);
}
