/*
 * Checks how player progress is kept in Preferences: single values behind getter and setter
 * functions, and one JSON record that UtilityGame loads and saves. The tests write through the
 * setters or straight into Preferences, so that they can plant values the setters would not
 * produce, and then read back through the getters. RepairStoredProgress works on both kinds of
 * data and is checked by what the getters and the record give afterwards. The last test covers the
 * date type that the record stores.
 */
#include <gmock/gmock.h>

#include "engine/storage/Preferences.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "player_state/progress/RepairStoredProgress.hpp"
#include "player_state/record/DataCreatePlayer.hpp"
#include "support/EngineTest.hpp"

using namespace PlayerDataPrefabs;
using StoredProgressTest = EngineTest;

namespace {

constexpr const char* RecordKey = "dataCreatePlayerObscured";

} // namespace

TEST_F(StoredProgressTest, ProgressSurvivesARelaunchUnderItsExactKeys) {
    // Joins the eleven values into one line, so a single comparison covers them and a failure
    // shows the whole state. Sound and music come last in the text.
    const auto all = [] {
        return fmt::format("{} {} {} {} {} {} {} {} {} {} {}", CURRENT_STAGE(), CURRENT_GOLD(), SLOT_COUNT(),
                           HIGHEST_TOWER_LEVEL(), UNLOCKING_SLOT(), TIME_TO_UNLOCK(), REDUCED_TIME(),
                           LEFT_TIME_DOUBLE_DAMAGE(), LEFT_TIME_AUTO_MERGE(), SOUND_ON(), MUSIC_ON());
    };
    UseDataFolder();
    // Nothing is stored yet, so these are the getters' own defaults: stage 1, 200 gold, six slots,
    // and sound and music on.
    EXPECT_EQ(all(), "1 200 6 0 false 0 false 0 0 true true");
    SET_CURRENT_STAGE(7);
    SET_CURRENT_GOLD(1'000'000);
    SET_SLOT_COUNT(9);
    SET_HIGHEST_TOWER_LEVEL(4);
    SET_UNLOCKING_SLOT(true);
    SET_TIME_TO_UNLOCK("123");
    SET_REDUCED_TIME(true);
    SET_LEFT_TIME_DOUBLE_DAMAGE(30);
    SET_LEFT_TIME_AUTO_MERGE(120);
    SET_SOUND_ON(false);
    SET_MUSIC_ON(false);
    Relaunch();

    EXPECT_EQ(all(), "7 1000000 9 4 true 123 true 30 120 false false");
    // The keys and the stored types are both part of the saved format: switches are integers 0 or
    // 1, gold is a float and TIME_TO_UNLOCK is text. Renaming a key or changing its type would cut
    // players off from progress already stored.
    const PreferenceMap stored{{"CURRENT_STAGE", 7},
                               {"CURRENT_GOLD", 1e6f},
                               {"SLOT_COUNT", 9},
                               {"HIGHEST_TOWER_LEVEL", 4},
                               {"UNLOCKING_SLOT", 1},
                               {"TIME_TO_UNLOCK", "123"},
                               {"REDUCED_TIME", 1},
                               {"SOUND_ON", 0},
                               {"MUSIC_ON", 0},
                               {"LEFT_TIME_DOUBLE_DAMAGE", 30},
                               {"LEFT_TIME_AUTO_MERGE", 120}};
    // Comparing the whole map also fails on an extra key, not just on a missing or changed one.
    EXPECT_EQ(Preferences::All(), stored);
}

TEST_F(StoredProgressTest, OddStoredValuesReadAsDefinedOnes) {
    // A count below six is read as six.
    SET_SLOT_COUNT(3);
    EXPECT_EQ(SLOT_COUNT(), 6);
    // A stored 2 reads as off, so the getter must not treat every nonzero number as true.
    Preferences::SetInt("SOUND_ON", 2);
    EXPECT_FALSE(SOUND_ON());

    std::int64_t shown = 0;
    OnGoldSet().Connect([&](std::int64_t gold) { shown = gold; });
    // 16,777,217 is 2^24 + 1, the first whole number a float cannot hold. The listener gets the
    // exact 64-bit amount, while the stored float rounds to 16,777,216, which is what the getter
    // returns from then on.
    SET_CURRENT_GOLD(16'777'217);
    EXPECT_EQ(shown, 16'777'217);
    EXPECT_EQ(CURRENT_GOLD(), 16'777'216);

    // This is 2^63 - 2^39, the largest float below 2^63. Casting a larger float to a 64-bit
    // integer is undefined behaviour, so the getter has to limit the value before it converts.
    constexpr std::int64_t Most = 9'223'371'487'098'961'920;
    // Fractions are cut towards zero (-1.9 gives -1), NaN reads as 0, and amounts beyond the limit
    // stop at Most or at -Most.
    const std::pair<float, std::int64_t> cases[] = {
        {-1.9f, -1}, {NAN, 0}, {Infinity, Most}, {1e30f, Most}, {-Infinity, -Most}};
    for (const auto& [stored, gold] : cases) {
        Preferences::SetFloat("CURRENT_GOLD", stored);
        EXPECT_EQ(CURRENT_GOLD(), gold) << stored;
    }
}

TEST_F(StoredProgressTest, TheRecordKeepsItsExactForm) {
    // The numbers are chosen to catch narrowing: 9007199254740993 is 2^53 + 1 and would lose its
    // last digit in a double, and 5000000000 does not fit in 32 bits. The order of the members
    // counts too, because the saved text is compared character by character.
    const std::string text =
        R"({"createdTimestamp":9007199254740993,)"
        R"("lastTimeLogin":{"Day":5,"Month":3,"Year":2024,"Minutes":30,"Hours":10,"Second":9},)"
        R"("interstitialAds":2,"numberAds":10,"testSegment":1331,"slots":[{"towerLevel":2,"slotIndex":4}],)"
        R"("inventoryNew":{"resources":[{"type":1,"idItem":4,"value":5000000000}],)"
        R"("artifacts":[{"type":2,"idItem":7,"idOnInventory":3,"fragment":8,"level":6}],"fragments":[]},)"
        R"("isPassTutorial":true,"isPassTutorialFrenzy":false,"isPassTutorialAutoMerge":true})";
    Preferences::SetString(RecordKey, text);
    const DataCreatePlayer record = UtilityGame::LoadDataCreatePlayer();
    EXPECT_THAT(record.slots, testing::ElementsAre(SlotTDInfo{.towerLevel = 2, .slotIndex = 4}));
    EXPECT_EQ(record.lastTimeLogin, TimeInGame(2024, 3, 5, 10, 30, 9));
    EXPECT_EQ(record.NumberAds(), 10);

    // With the old text gone, the comparison below can be met only by what SaveUserData writes.
    Preferences::Delete(RecordKey);
    UtilityGame::SaveUserData(record);
    EXPECT_EQ(Preferences::GetString(RecordKey), text);
}

TEST_F(StoredProgressTest, AbsentMembersTakeTheirDefaults) {
    // An unknown member is ignored, a null list is accepted, and the empty fragment gets level 1
    // instead of 0.
    Preferences::SetString(RecordKey, R"({"numberAds":3,"later":1,"slots":null,"inventoryNew":{"fragments":[{}]}})");
    const DataCreatePlayer record = UtilityGame::LoadDataCreatePlayer();
    EXPECT_EQ(record.numberAds, 3);
    EXPECT_EQ(record.inventoryNew.fragments.at(0).level, 1);
}

TEST_F(StoredProgressTest, EveryDamagedRecordIsKeptAndANewOneStarts) {
    SET_CURRENT_GOLD(999);
    int stage = 0;
    // Four kinds of damage: text cut short, an array where an object belongs, a member of the
    // wrong type, and a number too large for a 32-bit integer.
    for (const std::string text : {"{\"slots\":[", "[]", R"({"slots":7})", R"({"numberAds":99999999999})"}) {
        SET_CURRENT_STAGE(++stage);
        Preferences::SetString(RecordKey, text);
        // The replacement record takes its tutorial flag from the current stage: unpassed at stage
        // 1, passed from stage 2 on.
        EXPECT_EQ(UtilityGame::LoadDataCreatePlayer().isPassTutorial, stage > 1);
        EXPECT_EQ(UtilityGame::LoadDataCreatePlayer().isPassTutorial, stage > 1);
        // The count grows by one per damaged text although the record was loaded twice, so the
        // first load must already have replaced the text that cannot be read.
        EXPECT_EQ(Logged(LogLevel::Failure, "player record cannot be read"), stage);
        // The damaged text has to survive unchanged under some key other than the record's own.
        EXPECT_THAT(Preferences::All(),
                    testing::Contains(testing::Pair(testing::Ne(RecordKey), PreferenceValue(text))));
    }
    // Four texts were damaged in turn and the first still holds this key, so later copies must go
    // to other keys and not overwrite it.
    EXPECT_EQ(Preferences::GetString("dataCreatePlayerObscured.damaged"), "{\"slots\":[");
    EXPECT_EQ(CURRENT_GOLD(), 999);
}

TEST_F(StoredProgressTest, TheStartUpRepairTouchesOnlyWhatIsOutOfRange) {
    // With nothing stored, the repair must not write the defaults out.
    RepairStoredProgress(29, 5);
    EXPECT_TRUE(Preferences::All().empty());

    SET_CURRENT_STAGE(0);
    SET_SLOT_COUNT(13);
    SET_HIGHEST_TOWER_LEVEL(30);
    SET_LEFT_TIME_DOUBLE_DAMAGE(179);
    SET_LEFT_TIME_AUTO_MERGE(-1);
    SET_TIME_TO_UNLOCK("soon");
    // Slot 1 goes to {29, 1}: {30, 1} is dropped for its level and so does not claim the slot, and
    // {3, 1} comes too late. Indexes run from 0 to 11, so 12 and -1 are dropped, as is the
    // negative level.
    UtilityGame::SaveUserData(
        {.slots = {{30, 1}, {29, 1}, {3, 1}, {0, 12}, {0, -1}, {-1, 2}, {0, 11}}, .isPassTutorial = true});
    RepairStoredProgress(29, 5);

    EXPECT_EQ(fmt::format("{} {} {} {} {} {}", CURRENT_STAGE(), SLOT_COUNT(), HIGHEST_TOWER_LEVEL(),
                          LEFT_TIME_DOUBLE_DAMAGE(), LEFT_TIME_AUTO_MERGE(), TIME_TO_UNLOCK()),
              "1 12 29 179 0 0");
    EXPECT_THAT(UtilityGame::LoadDataCreatePlayer().slots, testing::ElementsAre(SlotTDInfo{29, 1}, SlotTDInfo{0, 11}));
    // One warning per change: five single values (179 was in range) and five of the seven slots.
    EXPECT_EQ(Logged(LogLevel::Warning, "The stored"), 10);
}

TEST_F(StoredProgressTest, TheStartUpRepairPassesAFirstTutorialThatCouldNotBeFinished) {
    struct Case {
        int stage, highest;
        std::string record;
        bool passed;
    };
    // A highest tower of 5 leaves the tutorial open and 6 passes it, with an empty record text as
    // well as with an empty object. Independently of that, five occupied slots pass it and one
    // does not.
    const Case cases[] = {
        {1, 5, "", false},
        {2, 0, "", false},
        {1, 6, "", true},
        {1, 6, "{}", true},
        {1, 0, R"({"slots":[{}]})", false},
        {1, 0, R"({"slots":[{}, {"slotIndex":1}, {"slotIndex":2}, {"slotIndex":3}, {"slotIndex":4}]})", true}};
    for (const auto& [stage, highest, record, passed] : cases) {
        // Each case overwrites all three values, because the repair may have changed the record in
        // the case before.
        SET_CURRENT_STAGE(stage);
        SET_HIGHEST_TOWER_LEVEL(highest);
        Preferences::SetString(RecordKey, record);
        RepairStoredProgress(29, 5);
        EXPECT_EQ(UtilityGame::LoadDataCreatePlayer().isPassTutorial, passed) << stage << ' ' << highest << record;
    }
}

TEST_F(StoredProgressTest, StoredTimesCountMonthsAsThirtyDays) {
    const TimeInGame february(2023, 2, 28, 0, 0, 0);
    const TimeInGame march(2023, 3, 2, 1, 0, 5);
    // One month counts 30 days and the day difference is 2 - 28 = -26, which gives 4 days where
    // the calendar has 2.
    EXPECT_EQ(TimeInGame::GetDay(february, march), 4);
    EXPECT_EQ(TimeInGame::GetSecond(february, march), (4 * 24 + 1) * 3600 + 5);
    EXPECT_LT(february.CompareTo(march), 0);
    EXPECT_EQ(march.ToString(), "2/3/2023");
    EXPECT_EQ(TimeInGame(ShortTimeInGame(march)), march);

    const DateTime now = DateTime::Now();
    const TimeInGame impossible(2023, 2, 31, 0, 0, 0);
    // A date that does not exist converts to the present moment, while CompareTo throws for it.
    // The exact comparison relies on DateTime::Now() giving the same value again within this test.
    EXPECT_EQ(impossible.ToDateTime(), now);
    EXPECT_THROW(impossible.CompareTo(march), std::out_of_range);
    // Minutes are counted from midnight, so 10:30 gives 630.
    EXPECT_EQ(static_cast<int>(TimeInGame(now).CountMinutes()), now.hour * 60 + now.minute);
}
