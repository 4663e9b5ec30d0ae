/*
 * Drives the tracking calls against a recording analytics client and compares the exact text that
 * reaches it. Events called before the client is ready are held back and delivered on a later
 * engine step, so the tests step the engine between calling and checking. Taking the recorded list
 * also empties it, which lets a test drop what an earlier phase sent. Level events depend on
 * counters kept in the preferences, so their order within a test matters.
 */
#include "AdsFixture.hpp"
#include "engine/storage/Preferences.hpp"
#include "sdk/AttributionClient.hpp"
#include "services/analytics/NumberText.hpp"

namespace {

using testing::ElementsAre;

class AnalyticsTest : public AdsFixture {
protected:
    void Start() {
        BaseTracking::Instance()->Init();
        Step();
    }
};

TEST_F(AnalyticsTest, EventsWaitForTheClientButPropertiesDoNot) {
    BaseTracking::Instance()->Init();
    Tracking().PopupShow("WinUI");
    // Set before the client is ready, this property is missing from the expected list, while the
    // two events around it are kept and arrive in call order.
    Tracking().SetUserProperty("early", "lost");
    Tracking().ButtonClick("WinUI_CloseButton");
    EXPECT_EQ(analytics.Count(""), 0);
    Step();
    // Name and value arrive in lower case, and the property is listed behind popup_close although
    // it is set before it.
    Tracking().SetUserProperty("Hero_ID", "Big");
    Tracking().PopupClose("WinUI");
    Step(2);
    EXPECT_THAT(analytics.Take(),
                ElementsAre("popup_show_WinUI", "button_click_WinUI_CloseButton", "popup_close_WinUI", "@hero_id=big"));
}

TEST_F(AnalyticsTest, NothingIsSentWhenTheClientIsUnavailable) {
    analytics.status = DependencyStatus::UpdateRequired;
    Start();
    Tracking().AdsComplete10();
    Tracking().SetUserId("me");
    Step();
    EXPECT_EQ(analytics.Count(""), 0);
    // Two calls were made, yet the unavailable client is logged once.
    EXPECT_EQ(Logged(LogLevel::Error, "UpdateRequired"), 1);
}

TEST_F(AnalyticsTest, LevelEventsCountTheTries) {
    using namespace TovarinEventName;
    Start();
    Tracking().EventLevelCheck(LEVEL_START, 3);
    Tracking().EventLevelCheck(LEVEL_WIN, 3);
    Step();
    // Each check sends an event with parameters and a plain one. The first try is reported as
    // retry 00.
    EXPECT_THAT(analytics.Take(), ElementsAre(R"(level_start level_id="03" level_retry="00")", "level_start",
                                              R"(level_win level_id="03" level_retry="00")", "level_passed",
                                              "@game_count=01", "@best_level=03"));

    Tracking().EventLevelCheck(LEVEL_START, 3);
    // The 3.6 seconds come back as ingame_duration=3.6 and, rounded to whole seconds and padded,
    // as @current_level_time=04.
    Skip(3.6);
    analytics.Take();
    Tracking().EventInGameDie(3);
    Tracking().EventLevelCheck(LEVEL_LOSE, 3);
    Tracking().EventLevelCheck(LEVEL_WIN, 3);
    Tracking().EventLevelEnd(3, "win");
    Step();
    EXPECT_THAT(analytics.Take(),
                ElementsAre(R"(ingame_die level_id="03" level_retry="02" ingame_duration=3.6)",
                            R"(level_lose level_id="03" level_retry="01")", "level_failed",
                            R"(level_win level_id="03" level_retry="01")", "level_passed",
                            R"(level_end level_id="03" level_retry="02" result="win")", "@current_level_time=04"));
    // Two starts store 2. Win and lose report the tries before this one, 01, while die and
    // level_end report the stored 02.
    EXPECT_EQ(Preferences::GetInt("count_level_3"), 2);
    EXPECT_EQ(Preferences::GetInt("CountNumberlevel"), 2);
}

TEST_F(AnalyticsTest, ParametersHaveTheKindsThatTheReportsExpect) {
    Start();
    Tracking().EventResourceChange("kill_mob", "gold", 7, true);
    // The amount does not fit in 32 bits and must arrive whole. Resource values travel as text of
    // at least two digits, so the 7 above becomes "07", while UpdateResource below sends the bare
    // number 3.
    Tracking().EventResourceChange("buy_slot", "gold", 5'000'000'000, false);
    Tracking().EventPurchaseItem("unit", 120);
    Tracking().UpdateResource("Resources", "Gem", "Shop", 3, TypeActionResources::Buy);
    Tracking().StageEnd(2, true, false, {1, 2, 3, 4, 5, 6});
    Tracking().EventAppOpen({"tracker", "net", "spring", "group", "blue"});
    EXPECT_THAT(
        analytics.Take(),
        ElementsAre(
            R"(earn_resource item_category="kill_mob" item_name="gold" value="07")",
            R"(spend_resource item_category="buy_slot" item_name="gold" value="5000000000")",
            R"(purchase_item purchase_item_id="unit" price=120.0)",
            R"(update_resouce item_category="Resources" item_name="Gem" source="Shop" value=3 type="Buy")",
            "stage_end stage=2 revive=0 win=1 attack=1.0 hp=2.0 move_speed=3.0 attack_speed=4.0 "
            "crit_chance=5.0 crit_damage=6.0",
            R"(app_open medium="tracker" source="net" campaign="spring" group_id="group" creative_name="blue")"));
    // The sign does not count towards the two digits.
    EXPECT_EQ(TwoDigits(-1), "-01");
    EXPECT_EQ(TwoDigits(-10), "-10");
}

} // namespace
