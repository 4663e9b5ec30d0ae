/*
 * Pins down the exact results of small helpers for numbers, texts, dates, lists, angles, screen
 * sizes and object search, mostly as input and output pairs. The last two tests run delays and
 * timers under a paused or slowed game clock and collect the callbacks, which shows the clock each
 * of them follows.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.hpp"
#include "engine/device/Screen.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/timing/Delays.hpp"
#include "foundation/timing/TimerBehavior.hpp"
#include "foundation/utilities/Diagnostics.hpp"
#include "foundation/utilities/GameHelper.hpp"
#include "foundation/utilities/Replace.hpp"
#include "foundation/utilities/Text.hpp"
#include "foundation/utilities/UtilityGame.hpp"
#include "support/EngineTest.hpp"

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TheShortNumberFormTruncates) {
    // Suffixes start at 10000, with one decimal that is cut, not rounded: 19999 gives 19.9K and
    // 999999 stays 999.9K instead of turning into 1M. A decimal of zero is left out, and a
    // negative number is written in full.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},           {-20000, "-20000"}, {9999, "9999"}, {10000, "10K"}, {12345, "12.3K"}, {19999, "19.9K"},
        {999999, "999.9K"}, {1250000, "1.2M"},  {1e6f, "1M"},   {2e9f, "2B"},   {3e12f, "3T"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(UtilityGame::ConvertKMT(number), text);
}

TEST_F(UtilitiesTest, Texts) {
    EXPECT_EQ(UtilityGame::Format("{1} of {0}", 12, "one"), "one of 12");
    // An index without an argument yields this fixed text instead of an exception.
    EXPECT_EQ(UtilityGame::Format("{1}", 12), "Error Content!");
    EXPECT_EQ(StringExtensions::TrimNumber("Creep-12b"), "Creepb");
    // The search text is a regular expression: taken literally, "go+ld" would match neither word.
    EXPECT_EQ(StringExtensions::ReplaceIgnoreCase("Gold GOLD", "go+ld", "gem"), "gem gem");
    EXPECT_EQ(ToUpper("éa я"), "ÉA Я");
    EXPECT_THAT([] { Common::Assert(false, "slot {0}", 3); }, testing::ThrowsMessage<std::logic_error>("slot 3"));
}

TEST_F(UtilitiesTest, DatesAreReadStrictly) {
    const DateTime expected{2024, 3, 5, 10, 30, 59};
    EXPECT_EQ(UtilityGame::ConvertStringTime("20240305103059"), expected);
    EXPECT_EQ(GameHelper::ConvertStringToDateTime("2024-03-05 10_30_59"), expected);
    // In turn: a day that February lacks, one digit too few, a year alone, and the right length
    // with a letter at the end.
    for (const char* text : {"20240231103059", "2024030510305", "2024", "2024030510305x"}) {
        EXPECT_THROW(UtilityGame::ConvertStringTime(text), std::logic_error) << text;
    }
}

TEST_F(UtilitiesTest, Replacing) {
    std::vector list{1, 2, 1, 1};
    EXPECT_TRUE(std::ranges::equal(Extensions::Replaced(list, 1, 7), std::vector{7, 2, 7, 7}));
    EXPECT_EQ(Extensions::Replace(list, 9, 0), -1);
    // Returns the index of the replaced element, and -1 above for a value that is absent. The list
    // is all ones after this.
    EXPECT_EQ(Extensions::Replace(list, 2, 1), 1);
    // The value to replace is passed as an element of the list itself. If it were read by
    // reference during the replacement, it would turn into 5 after the first change and the other
    // ones would stay.
    Extensions::ReplaceAll(list, list[0], 5);
    EXPECT_THAT(list, testing::Each(5));
}

TEST_F(UtilitiesTest, SegmentsAnglesAndTheReferenceCanvas) {
    EXPECT_EQ(GameUtils::GetSegmentId(1), 1331);
    EXPECT_EQ(GameUtils::GetSegmentId(1, "1.3b"), 1);
    // Only angles above 180 are reduced, by 360: 540 becomes 180, while -190 is returned as it is.
    for (const auto& [angle, wrapped] : {std::pair{190.f, -170.f}, {540, 180}, {-190, -190}}) {
        EXPECT_EQ(GameUtils::WrapAngle(angle), wrapped);
    }
    // The unrounded ratio against 1.77777: shapes just under 16/9 keep the height, unlike a canvas scaler's rule.
    for (const auto& [screen, canvas] : {std::pair<Vec2, Vec2>{{540, 960}, {1080, 1920}},
                                         {{1000, 1776}, {1081.0811f, 1920}},
                                         {{1000, 1777}, {1080.4727f, 1920}},
                                         {{1080, 1914}, {1080 * 1920 / 1914.f, 1920}},
                                         {{1536, 2048}, {1440, 1920}}}) {
        // The size is set first because UpdateResolution derives the canvas from the screen. For
        // 1536x2048 the height stays 1920 and the width is 1536 * 1920 / 2048 = 1440.
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        GameUtils::UpdateResolution();
        EXPECT_FLOAT_EQ(GameUtils::width, canvas.x);
        EXPECT_FLOAT_EQ(GameUtils::heigh, canvas.y);
    }
}

TEST_F(UtilitiesTest, ASearchByNameFinishesOneSubtreeBeforeTheNext) {
    SceneObject& root = SceneObject::Create("Root");
    // This X lies deeper than the one under B but is found first, because the whole subtree of A
    // is searched before B.
    const SceneObject& deep = SceneObject::Create("X", &SceneObject::Create("A1", &SceneObject::Create("A", &root)));
    SceneObject::Create("X", &SceneObject::Create("B", &root));
    EXPECT_EQ(GameUtils::GetObjectByName(root, "X"), &deep);
    // A direct child beats any deeper match, even when it was created last.
    const SceneObject& direct = SceneObject::Create("X", &root);
    EXPECT_EQ(GameUtils::GetObjectByName(root, "X"), &direct);
    EXPECT_EQ(GameUtils::GetObjectByName(root, "Root"), &root);
    EXPECT_EQ(GameUtils::GetChildByName(root, "Root"), nullptr);
}

TEST_F(UtilitiesTest, OnlyRealTimeDelaysRunWhileTheGameIsPaused) {
    Component& owner = SceneObject::Create("Owner").Add<Component>();
    std::string calls;
    UtilityGame::PauseGame();
    // A delay of zero calls back at once, before the function returns.
    Extensions::StartDelayMethodRealTime(owner, 0, [&] { calls += "now "; });
    EXPECT_EQ(calls, "now ");
    Extensions::StartDelayMethod(owner, 2, [&] { calls += "game "; });
    Extensions::StartDelayMethodRealTime(owner, 2, [&] { calls += "real "; });
    Extensions::StartDelayMethodRealTime(owner, 1, [&] { calls += "stopped "; }).Stop();
    // An empty callback is accepted and must do no harm when its time comes.
    Extensions::StartDelayMethodRealTime(owner, 1, nullptr);
    RunFor(5);
    EXPECT_EQ(calls, "now real ");
    UtilityGame::UnPauseGame();
    RunFor(2.1);
    EXPECT_EQ(calls, "now real game ");
}

TEST_F(UtilitiesTest, TimersMakeUpForTheTimeScaleAndKeepTheirBeat) {
    int ended = 0;
    int beats = 0;
    Time::SetScale(0.5f);
    // Adding ids tells the timers apart: 7 means that only the first one ended. It is due after 10
    // real seconds despite the half speed, and the timer of zero seconds must never call back.
    SceneObject::Create("Once").Add<TimerBehavior>().BeginTimer([&](int id) { ended += id; }, 7, 10, true);
    SceneObject::Create("Never").Add<TimerBehavior>().BeginTimer([&](int id) { ended += id; }, 100, 0, false);
    SceneObject::Create("Beat").Add<TimerBehavior>().BeginRepeatTimer([&](int) { ++beats; }, 1, 0.11f, false);
    RunFor(9.8);
    EXPECT_EQ(ended, 0);
    RunFor(0.4);
    EXPECT_EQ(ended, 7);
    // The 10.2 seconds at half speed are 5.1 of game time, which hold 46 whole intervals of 0.11,
    // plus a beat at the start. The time left over after each beat has to be carried on, or
    // rounding up to whole steps would lose some.
    EXPECT_EQ(beats, 47);
}
