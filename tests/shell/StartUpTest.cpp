/*
 * Runs the loading screen from a cold start to the battle scene and checks what the launch asks,
 * stores, reports and draws. Launch answers the overlays in turn until the active scene is
 * GamePlay. Relaunch begins another launch, and tests that need the player's data to outlast it
 * choose a data folder first. Settings, faults and seeds are put in place before the Launch they
 * are meant for. The last tests draw the screen or pause the application instead.
 */
#include <set>

#include "engine/core/Application.hpp"
#include "engine/desktop/OffscreenView.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/storage/Preferences.hpp"
#include "level_flow/GameControl.hpp"
#include "player_state/GameManager.hpp"
#include "shell/ShellTypes.hpp"
#include "support/AnalyticsSpy.hpp"
#include "support/Displays.hpp"
#include "support/ServicesTest.hpp"
#include "support/UiQueries.hpp"

namespace {

using LocalServices::Overlay;

class StartUpTest : public ServicesTest {
protected:
    StartUpTest() {
        RegisterShellTypes();
        // An empty battle scene is enough here, because a launch counts as done once that scene is
        // active.
        WriteContent("Scenes/GamePlay.json", R"({"objects": []})");
    }

    static DataCreatePlayer& Record() { return GameManager::Instance()->dataCreatePlayer; }

    // Looks at each overlay for `lingerSeconds` before it moves on, and answers which ones there were.
    std::vector<std::string_view> Launch(double lingerSeconds = 0) {
        std::vector<std::string_view> overlays;
        LoadScene("Loading");
        const auto started = [] { return Scenes::ActiveName() == "GamePlay"; };
        // Ends when the game has started, or when 2 seconds bring neither the game nor an overlay.
        // The check after the loop turns the second case into a failure.
        while (RunUntil([&] { return started() || Overlay() != "none"; }, 2) && !started()) {
            overlays.push_back(Overlay());
            RunFor(lingerSeconds);
            TapOverlay(Overlay() == "consent" ? "Consent.accept" : "Ad.close");
        }
        EXPECT_TRUE(started());
        return overlays;
    }
};

TEST_F(StartUpTest, TheFirstLaunchAsksForConsentAndLaterOnesRememberIt) {
    UseDataFolder();
    EXPECT_THAT(Launch(4.7), testing::ElementsAre("consent", "appOpen"));
    EXPECT_EQ(Preferences::GetInt("user_consent"), 1);
    // Of the two waits of 4.7 seconds, one for each overlay, only one counts, cut to 4 whole
    // seconds.
    EXPECT_EQ(Preferences::GetInt("TN_Loading_Time"), 4);
    EXPECT_EQ(GameControl::buyUnitLevelGap, 5);
    const std::int64_t created = Record().createdTimestamp;
    EXPECT_EQ(created, options.unixSeconds + 4);

    // The clock moves on, so a creation time stamped again at the second launch would differ.
    options.unixSeconds += 1000;
    Relaunch();
    EXPECT_THAT(Launch(), testing::ElementsAre("appOpen"));
    EXPECT_EQ(Record().createdTimestamp, created);
}

TEST_F(StartUpTest, NoMixOfFailuresKeepsTheGameFromStarting) {
    using enum ServiceFault;
    // One choice from each row: together, every road through the start-up.
    const std::vector<std::vector<std::optional<ServiceFault>>> rows{
        {{}, ConsentUpdate, ConsentFormLoad, ConsentFormShow},
        {{}, DependencyCheck, ConfigFetch, ConfigThrottled, ConfigPending},
        {{}, MediationInit, AppOpenLoad, AppOpenShow},
    };
    for (const auto consent : rows[0]) {
        for (const auto config : rows[1]) {
            for (const auto adverts : rows[2]) {
                Relaunch();
                for (const auto fault : {consent, config, adverts}) {
                    // An empty choice stands for a row in which nothing fails.
                    if (fault) LocalServices::SetFailing(*fault);
                }
                if (adverts) Settings::Set("services.fail", "SocialInit,RewardedLoad,InterstitialLoad");
                // Each overlay appears only if its own row has no fault: a consent fault with
                // working adverts leaves 0 + 1, the advert alone.
                EXPECT_EQ(Launch().size(), std::size_t{!consent} + !adverts);
                // The default of -1 tells a consent that was never stored from the 0 expected
                // after a fault.
                EXPECT_EQ(Preferences::GetInt("user_consent", -1), !consent);
                EXPECT_EQ(Logger::ErrorCount(), (consent ? 1 : 0) + (config == DependencyCheck ? 2 : 0));
            }
        }
    }
    // Three consent faults, each met with 5 config and 4 advert choices, make 60 errors. The line
    // below expects two for each of the 16 launches whose dependency check fails.
    EXPECT_EQ(Logged(LogLevel::Error, "OnConsentInfoUpdated === "), 3 * 5 * 4);
    EXPECT_EQ(Logged(LogLevel::Error, " is unavailable: Missing"), 2 * 4 * 4);
}

TEST_F(StartUpTest, TheSegmentComesFromTheLastLaunchsRemoteValue) {
    UseDataFolder();
    // A remote value that is no known segment, such as 7, is stored as 1330.
    for (const auto& [remote, stored] : {std::pair{1331, 1331}, {7, 1330}}) {
        Relaunch();
        ServeRemoteValues(fmt::format(R"({{"segment": {}}})", remote));
        // This launch only fetches the value. The one after the second Relaunch puts it to use,
        // and the spy is made in between to hear that launch alone.
        Launch();
        Relaunch();
        AnalyticsSpy analytics;
        Launch(1);
        Step();
        EXPECT_EQ(Record().testSegment, stored);
        EXPECT_EQ(UtilityGame::LoadDataCreatePlayer().testSegment, stored);
        // Analytics gets the value as it was sent, padded to two digits: 7 is reported as 07
        // although 1330 is stored.
        EXPECT_EQ(analytics.Count(fmt::format("@test_segment={:02}", remote)), 1);
    }
}

TEST_F(StartUpTest, WithoutARemoteValueTheSegmentIsDrawnIfLoadingLastsASecond) {
    Launch();
    // Waiting after the start does not help: the segment is drawn during loading or not at all.
    RunFor(2);
    EXPECT_EQ(Record().testSegment, 0);

    std::set<int> drawn;
    // Eight seeds have to bring up both segments and nothing else. The set sorts them, so the
    // order of drawing does not matter.
    for (options.seed = 1; options.seed <= 8; ++options.seed) {
        Relaunch();
        Launch(1);
        drawn.insert(Record().testSegment);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(1330, 1331));
}

TEST_F(StartUpTest, WithoutARemoteAddressAPlayersSegmentChangesAtMostOnce) {
    std::set<int> kept;
    for (std::uint64_t player = 1; player <= 8; ++player) {
        // Each player has a folder of their own, which the three launches share.
        options.dataFolder = scratch.Location() / fmt::format("data{}", player);
        std::vector<int> segments;
        for (std::uint64_t launch = 0; launch < 3; ++launch) {
            // Player 1 gets seeds 3 to 5, player 2 gets 6 to 8, and so on, with none used twice.
            options.seed = player * 3 + launch; // so that a segment drawn anew could differ
            Relaunch();
            Launch(1);
            segments.push_back(Record().testSegment);
        }
        // The first launch may still differ from the second, but from then on the segment must
        // stay.
        EXPECT_EQ(segments[1], segments[2]) << "player " << player;
        kept.insert(segments[2]);
    }
    EXPECT_THAT(kept, testing::ElementsAre(1330, 1331));
}

// The loading screen is scaled as the battle's screens are: by the reference height on shapes shorter than 16:9.
TEST_F(StartUpTest, TheLoadingScreenShowsItsTitleKeepAndBarWholeOnEveryShape) {
    const auto onScreen = [](std::string_view path) {
        const auto corners = ComponentAt<UiRect>(path).WorldCorners();
        return Rect{Vec2(corners[0]), Vec2(corners[2])};
    };
    for (const auto [width, height] : Displays) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        Relaunch();
        Screen::SetSize(width, height);
        LoadScene("Loading");
        ASSERT_TRUE(RunUntil([] { return Overlay() == "consent"; }, 2));
        const Rect screen{{}, Screen::Size()};
        for (const std::string_view part : {"Scenery/Title", "Scenery/Keep"}) {
            const Rect rect = onScreen(part);
            // Half a pixel is given away at each edge, so that rounding does not fail a part that
            // just touches the border.
            EXPECT_TRUE(screen.Contains(rect.min + 0.5f) && screen.Contains(rect.max - 0.5f)) << part;
        }
        EXPECT_LE(onScreen("LoadingScreen/Bar").Size().x, onScreen("Form").Size().x) << "the bar, behind the form";
    }
}

// A window of another shape shows the battle's land around the picture, dimmed, as the battle does.
TEST_F(StartUpTest, AWiderWindowShowsTheMeadowAroundTheLoadingScreen) {
    LoadScene("Loading");
    ASSERT_TRUE(RunUntil([] { return Overlay() == "consent"; }, 2));
    OffscreenView view;
    engine->Step(Engine::FrameSeconds, [&] { view.Draw(); });
    // The window is twice as wide as the picture, which leaves half a picture's width on either
    // side. That is the strip sampled below, at every eighth pixel.
    const Bitmap framed = view.PixelsIn({Screen::Width() * 2, Screen::Height()});
    // The strip left of the picture: woods and meadow, where the picture's edges drawn outwards would be sky above.
    int grass = 0;
    int seen = 0;
    for (int y = 0; y < framed.height; y += 8) {
        for (int x = 0; x < Screen::Width() / 2; x += 8) {
            const Vec3 color = Vec3(framed.At(x, y)) / 255.f;
            // A pixel counts as grass when green is its strongest channel.
            grass += color.g > color.r && color.g > color.b;
            ++seen;
        }
    }
    EXPECT_GT(grass, seen * 3 / 4);
}

// The sky hides the meadow whole, so the consent form's first frame does not wait for it, and the meadow changing
// behind a form that holds still draws nothing new.
TEST_F(StartUpTest, TheMeadowIsNotDrawnBehindTheLoadingScreen) {
    LoadScene("Loading");
    ASSERT_TRUE(RunUntil([] { return Overlay() == "consent"; }, 2));
    OffscreenView view;
    const auto draw = [&] {
        bool drawn = false;
        engine->Step(Engine::FrameSeconds, [&] { drawn = view.Draw(); });
        return drawn;
    };
    EXPECT_TRUE(draw());
    EXPECT_FALSE(draw());
    // A change to the hidden meadow must not cause a new drawing. The form's change further down
    // must, which shows that the view still notices what can be seen.
    ObjectAt("MeadowMap").SetPosition({1, 0, 0});
    EXPECT_FALSE(draw());
    ObjectAt("Form").SetLocalScale(0.9f);
    EXPECT_TRUE(draw());
}

TEST_F(StartUpTest, TheRecordIsSavedOnTheWayToTheBackgroundButNotOnReturn) {
    Launch();
    Record().numberAds = 1;
    Application::SetPaused(PauseCause::Background, true);
    Step();
    // This change is made while paused and must not reach the saved record, so the 1 written on
    // the way out is what is read back.
    Record().numberAds = 2;
    Application::SetPaused(PauseCause::Background, false);
    Step();
    EXPECT_EQ(UtilityGame::LoadDataCreatePlayer().numberAds, 1);
}

} // namespace
