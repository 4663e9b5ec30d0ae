/*
 * Drives the screen manager, the HUD and the popups through requests, clicks and finger movements,
 * and reads the result from the scene. ChangeStage queues a state and a few frames bring its popup
 * up. A popup that pauses sets the shared time scale to 0, which its closing must put back to 1.
 * Tests that set the scale to 0 themselves show that a widget runs in real time, or hold the
 * battle still. The bin tests put units into the player's record before EnterBattle and then drag
 * them between slots and the bottom bar.
 */
#include "board/TowerManager.hpp"
#include "engine/device/Device.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "foundation/events/EventDispatcher.hpp"
#include "services/InternetChecker.hpp"
#include "shell/ShellTest.hpp"
#include "shell/debug/CheatUI.hpp"
#include "shell/hud/GameUI.hpp"
#include "shell/hud/TrashedUnit.hpp"
#include "shell/new_unit/SpriteAnim.hpp"
#include "shell/popups/Popup.hpp"
#include "shell/screens/ListedOnce.hpp"
#include "shell/widgets/ToggleController.hpp"
#include "units/Unit.hpp"
#include "units/UnitTower.hpp"

namespace {

using namespace PlayerDataPrefabs;
using testing::ElementsAre;
using ScreensTest = ShellTest;

TEST_F(ScreensTest, RequestsWaitTheirTurnAndEachLeavesTheClockRight) {
    EnterBattle();
    // All three are requested before a frame runs, so two of them have to wait. Each following
    // round needs the Hide of the round before it to let the next one up.
    for (GameState state : {GameState::Setting, GameState::Rate, GameState::Frenzy}) Screens().ChangeStage(state);
    // The second number is the time scale expected under that popup: the first two pause the
    // battle and Frenzy lets it run.
    for (const auto& [state, scale] :
         {std::pair{GameState::Setting, 0}, {GameState::Rate, 0}, {GameState::Frenzy, 1}}) {
        Step(2);
        EXPECT_EQ(Screens().CurrentState(), state);
        EXPECT_EQ(Time::Scale(), scale);
        // Checked with ASSERT because the next line dereferences what Find returns.
        ASSERT_EQ(Scenes::FindAll<Popup>().size(), 1u);
        Scenes::Find<Popup>()->Hide();
    }
    EXPECT_EQ(Screens().CurrentState(), GameState::Play);
    EXPECT_EQ(analytics.Count("popup_show_"), 3);
    EXPECT_EQ(analytics.Count("popup_close_RateUI"), 1);
}

TEST_F(ScreensTest, EachStateShowsItsOwnPopupOverTheHud) {
    EnterBattle();
    const std::pair<GameState, std::string_view> popups[] = {
        {GameState::NewTower, "NewTowerUI"}, {GameState::UnlockSlot, "SlotUnlockUI"},
        {GameState::Defeat, "DefeatUI"},     {GameState::Win, "WinUI"},
        {GameState::Frenzy, "FrenzyUI"},     {GameState::AutoMerge, "AutoMergeUI"},
        {GameState::Store, "StoreUnitUI"},   {GameState::Setting, "SettingUI"},
        {GameState::Rate, "RateUI"},         {GameState::FreeUnit, "FreeUnitUI"},
        {GameState::Cheat, "CheatUI"},
    };
    for (const auto& [state, name] : popups) {
        Popup& shown = Open<Popup>(state);
        EXPECT_EQ(Screens().CurrentState(), state);
        EXPECT_EQ(Scenes::FindAll<Popup>().size(), 1u) << name;
        EXPECT_EQ(shown.PopupName(), name);
        EXPECT_TRUE(Screens().GameUI().Owner().IsActive());
        shown.Hide();
        // Gives the hidden popup two frames to go, so that the next round counts one popup and not
        // two.
        Step(2);
    }
}

// The check that keeps the screen manager's table whole: a state left out or listed twice is named.
TEST(ListedOnceTest, NamesTheFirstStateLeftOutOrListedTwice) {
    struct Entry {
        GameState state;
    };
    std::vector<Entry> table;
    // The table is built from the enum's own description, so a new GameState enters the test
    // without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<GameState>>(
        [&](auto enumerator) { table.push_back({enumerator.value}); });
    EXPECT_EQ(NotListedOnce(table, &Entry::state), std::nullopt);

    // The order of the entries must not matter.
    std::ranges::reverse(table);
    EXPECT_EQ(NotListedOnce(table, &Entry::state), std::nullopt);

    std::erase_if(table, [](Entry entry) { return entry.state == GameState::Store; });
    EXPECT_EQ(NotListedOnce(table, &Entry::state), GameState::Store);

    // Store is whole again, which leaves the second Win as the one thing to report.
    table.push_back({GameState::Store});
    table.push_back({GameState::Win});
    EXPECT_EQ(NotListedOnce(table, &Entry::state), GameState::Win);
}

TEST_F(ScreensTest, LeavingTheSceneWithAPopupOpenResumesTheGame) {
    EnterBattle();
    Open<Popup>(GameState::Setting);
    // The open popup holds the time scale at 0 and is never hidden, so the reload itself must
    // bring the scale back to 1.
    LoadScene("GamePlay");
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Scenes::FindAll<UIManager>().size(), 1u);
    EXPECT_EQ(Screens().CurrentState(), GameState::Play);
}

TEST_F(ScreensTest, APausingPopupThatOpensOfflineStillPausesAfterTheRetry) {
    EnterBattle();
    const InternetChecker& checker = Instantiate(*Resources::Load<InternetChecker>("Overlays/Offline"));
    // The Rate popup comes up offline in two ways: after waiting behind an open Setting popup that
    // is then hidden, and straight away with nothing before it.
    for (const bool behindAnother : {true, false}) {
        SCOPED_TRACE(behindAnother);
        Popup* first = behindAnother ? &Open<Popup>(GameState::Setting) : nullptr;
        Device::OverrideReachability(false);
        RunFor(1);
        // The offline cover has stopped time by now. The same value after the retry proves that
        // not even one frame of game time slipped through between the cover's pause and the
        // popup's.
        const double frozenAt = Time::Now();
        Screens().ChangeStage(GameState::Rate);
        if (first) first->Hide();
        Step(2);

        // The connection has to be back before Retry is tapped, or the cover would have no reason
        // to close.
        Device::OverrideReachability(true);
        TapObject(*checker.Owner().FindChild("Cover/Popup/Retry"));
        RunFor(1);
        ASSERT_FALSE(checker.IsOpen());
        EXPECT_EQ(Time::Now(), frozenAt);
        Scenes::Find<Popup>()->Hide();
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(ScreensTest, APopupThatStopsTimeBeforeTheCoverHasLiftedCanBeClosed) {
    EnterBattle();
    // EnterBattle runs a second after its load, but this load is followed by the popup at once, so
    // time stops while the scene's cover is still up. The close button is tapped on screen and not
    // clicked directly, so a cover left in front would take the press.
    LoadScene("GamePlay");
    Open<Popup>(GameState::Setting);
    Tap(CentreOf("SettingPopup/Body/Close"));
    EXPECT_EQ(Screens().CurrentState(), GameState::Play);
}

TEST_F(ScreensTest, AFlashNeverRepeatsASpriteUnlessItHasOnlyOne) {
    SpriteAnim& flash = SceneObject::Create("Flash").Add<SpriteAnim>();
    flash.image = flash.Owner().Add<Image>();
    Time::SetScale(0);
    // Counts the frames, out of 60, whose Step changed the sprite. A sprite set by PlayAnim itself
    // does not count, because the first comparison is made after that call.
    const auto changesInASecond = [&] {
        flash.PlayAnim();
        int changes = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Ref<Sprite> before = flash.image->sprite;
            Step();
            if (flash.image->sprite != before) ++changes;
        }
        return changes;
    };
    EXPECT_EQ(changesInASecond(), 0);
    flash.sprites.emplace_back(Resources::Load<Sprite>("Sprites/UI/Star0"));
    EXPECT_EQ(changesInASecond(), 0);
    // The count is 0 though the image was empty before, so PlayAnim must have set the only sprite
    // at once.
    EXPECT_EQ(flash.image->sprite, flash.sprites.front());
    flash.sprites.emplace_back(Resources::Load<Sprite>("Sprites/UI/Star1"));
    // With two sprites and no repeats, each new pick is a visible change. Picks that could repeat
    // would lose some of them.
    EXPECT_GE(changesInASecond(), 15);
}

TEST_F(ScreensTest, ABoostTicksOnceASecondHoweverOftenItIsRestarted) {
    EnterBattle();
    std::vector<int> ticks;
    SET_LEFT_TIME_DOUBLE_DAMAGE(3);
    Screens().SetTimeToDoubleDamage();
    Screens().onDoubleCooldownCallback.Connect([&](int left) { ticks.push_back(left); });
    // The listener is connected between the two starts, so it hears only what follows the second.
    // If the first countdown ran on beside it, numbers would be heard twice.
    Screens().SetTimeToDoubleDamage();
    // The countdown has to go on in real time: the boost still holds after 2.9 seconds and is over
    // by 5.9, with game time stopped throughout.
    Time::SetScale(0);
    RunFor(2.9);
    EXPECT_TRUE(GameControl::isDoubleDamage);
    RunFor(3);
    EXPECT_FALSE(GameControl::isDoubleDamage);
    EXPECT_THAT(ticks, ElementsAre(3, 2, 1, 0));
}

TEST_F(ScreensTest, TheWaveStripShowsTheStagesAroundThisOne) {
    EnterBattle();
    GameUI& hud = Screens().GameUI();
    // Writes the strip as text, with a dash for a bubble scaled to nothing and "boss" for one that
    // shows its skull. UpdateWave counts stages from 0, so stage 14 is passed as 13.
    const auto strip = [&](int stage) {
        hud.UpdateWave(stage - 1, 10);
        std::string shown;
        for (const WaveProgressBubble& bubble : hud.waveBubbles) {
            if (bubble.scalerTransform->LocalScale().x == 0) {
                shown += "- ";
            } else {
                shown += (bubble.skullIcon->IsActive() ? "boss" : bubble.waveNum->Text()) + " ";
            }
        }
        return shown;
    };
    // The current stage stays in the middle of the five bubbles. Places before stage 1 or after
    // stage 100 are left empty and the rest does not move up.
    EXPECT_EQ(strip(1), "- - 1 2 3 ");
    EXPECT_EQ(strip(100), "98 99 boss - - ");
    EXPECT_EQ(strip(14), "12 13 14 boss 16 ");

    // Three deaths out of the 10 given to UpdateWave fill the middle bubble to 0.3, once the bar
    // has had time to move.
    for (int creep = 0; creep < 3; ++creep) Utils::Events::EventDispatcher::Push(EventId::CreepDies);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(hud.waveBubbles[2].fillImage->fillAmount, 0.3f);
}

// Corners 0 and 2 lie opposite each other and serve as the least and greatest points, which holds
// for an object that is not turned. The object must have a UiRect.
Rect OnScreen(const SceneObject& object) {
    const auto corners = object.Get<UiRect>()->WorldCorners();
    return Rect{Vec2(corners[0]), Vec2(corners[2])};
}

// Adds up how far the two opposite corners lie apart, so it is near 0 only when both place and
// size agree.
float Apart(const Rect& one, const Rect& other) {
    return glm::distance(one.min, other.min) + glm::distance(one.max, other.max);
}

Vec2 SlotOnScreen(int slot) {
    return Vec2(Camera::Main()->WorldToScreen(TowerManager::SelectInfos()[slot].GetPos()));
}

TEST_F(ScreensTest, TheBinTakesAUnitInThePlaceOfWhicheverButtonIsOnScreen) {
    // The record is filled before EnterBattle, which builds its units: two of the same kind, in
    // slots 0 and 1, one for each round.
    GameManager::Instance()->dataCreatePlayer.slots = {{3, 0}, {3, 1}};
    EnterBattle();
    GameUI& hud = Screens().GameUI();
    const SceneObject& bin = ObjectAt("TrashBin");
    const auto onScreen = OnScreen;
    for (const int slot : {0, 1}) {
        const bool started = slot == 1;
        SCOPED_TRACE(started ? "during the stage" : "before it");
        if (started) hud.startButton->Click();
        SceneObject& button = (started ? hud.buyGoldTowerButton : hud.startButton)->Owner();
        // Read before the press, because the drag hides the button and puts the bin in its place.
        const Rect place = onScreen(button);
        Press(SlotOnScreen(slot));
        MoveTo(place.Centre());
        RunFor(0.2);
        EXPECT_TRUE(bin.IsActive());
        EXPECT_FALSE(button.IsActive());
        EXPECT_LT(Apart(onScreen(bin), place), 0.01f);

        Release();
        EXPECT_FALSE(bin.IsActive());
        EXPECT_TRUE(button.IsActive());
        EXPECT_EQ(TowerManager::SelectInfos()[slot].GetTower(), nullptr);
        // What goes down under the bar is seen going into the bin.
        const SceneObject& seen = hud.trashedUnit->Owner();
        EXPECT_TRUE(seen.IsActive());
        EXPECT_EQ(hud.trashedUnit->picture->sprite, hud.towerIcons[3]);
        EXPECT_LT(glm::distance(onScreen(seen).Centre(), place.Centre()), 0.01f);
        RunFor(1);
        EXPECT_FALSE(seen.IsActive());
    }
    EXPECT_TRUE(TowerManager::GetActiveTowerList().empty());
    // The saved record must lose the units too, or they would return at the next launch.
    EXPECT_TRUE(UtilityGame::LoadDataCreatePlayer().slots.empty());
}

// The bin lies in front of the world. A unit held over it is seen there as its picture, drawn after the bin, while
// the unit itself leaves the screen rather than peep out behind the bin.
TEST_F(ScreensTest, AUnitHeldOverTheBinIsSeenInFrontOfIt) {
    GameManager::Instance()->dataCreatePlayer.slots = {{3, 0}};
    EnterBattle();
    GameUI& hud = Screens().GameUI();
    // The start button's place is where the bin will appear, and is measured while the button
    // still shows.
    const Rect bin = OnScreen(hud.startButton->Owner());
    const Image& held = *hud.trashedUnit->held;
    Press(SlotOnScreen(0));
    MoveTo(bin.Centre());
    RunFor(0.2);
    ASSERT_TRUE(held.Owner().IsActive());
    EXPECT_EQ(held.sprite, hud.towerIcons[3]);
    const Rect picture = OnScreen(held.Owner());
    // A point a quarter of the way up the picture must lie in the bin, so the picture overlaps it
    // instead of floating above it.
    EXPECT_TRUE(bin.Contains({picture.Centre().x, picture.min.y + picture.Size().y / 4}));
    const UnitTower& unit = *Ref(TowerManager::GetDragNDropTower());
    EXPECT_FALSE((Rect{{}, Screen::Size()}.Contains(Vec2(Camera::Main()->WorldToScreen(unit.Owner().Position())))));

    DrawList list;
    ObjectAt("TrashArea").GetInParents<Canvas>()->Draw(list, {});
    // Gives the place of the first piece with that sprite in drawing order, or -1 if it is not
    // drawn. A later piece covers an earlier one.
    const auto drawn = [&](const Sprite* sprite) {
        const auto found = std::ranges::find(list.Pieces(), sprite, &DrawList::Piece::sprite);
        return found == list.Pieces().end() ? -1 : found - list.Pieces().begin();
    };
    EXPECT_GT(drawn(held.sprite.Get()), drawn(ComponentAt<Image>("TrashBin/Bin").sprite.Get()));
    // Without this check a bin that was not drawn at all, at -1, would pass the comparison above.
    EXPECT_GE(drawn(ComponentAt<Image>("TrashBin/Bin").sprite.Get()), 0);

    // Away from the bin the exchange is undone: the picture goes and the unit itself is back
    // within 30 pixels of the finger.
    MoveTo(SlotOnScreen(3));
    RunFor(0.2);
    EXPECT_FALSE(held.Owner().IsActive());
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreen(unit.Owner().Position())), SlotOnScreen(3)), 30.f);
    MoveTo(bin.Centre());
    RunFor(0.2);
    Release();
    EXPECT_FALSE(held.Owner().IsActive());
    EXPECT_TRUE(hud.trashedUnit->Owner().IsActive());
}

// A stage that begins, or a HUD set back, during a drag moves the bin to the button then on screen; the drop gives back
// the button that the bin hid, and no other.
TEST_F(ScreensTest, TheBinFollowsABarChangedDuringTheDrag) {
    GameManager::Instance()->dataCreatePlayer.slots = {{3, 0}, {3, 1}};
    EnterBattle();
    GameUI& hud = Screens().GameUI();
    for (const bool begin : {true, false}) {
        SCOPED_TRACE(begin ? "the stage begins" : "the HUD is set back");
        // The button that belongs on screen after the change, whose place the bin must take. The
        // other one is on screen when the drag begins.
        SceneObject& replaced = (begin ? hud.buyGoldTowerButton : hud.startButton)->Owner();
        SceneObject& other = (begin ? hud.startButton : hud.buyGoldTowerButton)->Owner();
        Press(SlotOnScreen(begin ? 0 : 1));
        MoveTo(SlotOnScreen(begin ? 3 : 4));
        RunFor(0.2);
        if (begin) {
            // Clicked directly, since the one finger is busy with the drag.
            hud.startButton->Click();
        } else {
            hud.ResetUI();
        }
        Step();
        EXPECT_FALSE(replaced.IsActiveSelf());
        EXPECT_LT(Apart(OnScreen(ObjectAt("TrashBin")), OnScreen(replaced)), 0.01f);

        Release();
        EXPECT_TRUE(replaced.IsActiveSelf());
        // When the stage has begun, the start button must stay off although the bin hid it first.
        // After the HUD is set back, the buy button keeps its own active flag, which IsActiveSelf
        // reads without regard to its parents.
        EXPECT_EQ(other.IsActiveSelf(), !begin);
    }
}

// Bars that change under a finger held still over the bin leave the unit in sight: as its picture while the bin is
// still under the finger, and as itself where the bin has moved from under it.
TEST_F(ScreensTest, AUnitHeldStillOverTheBinStaysInSightWhenTheBarsChange) {
    GameManager::Instance()->dataCreatePlayer.slots = {{3, 0}};
    EnterBattle();
    GameUI& hud = Screens().GameUI();
    const Image& held = *hud.trashedUnit->held;
    for (const bool begin : {true, false}) {
        SCOPED_TRACE(begin ? "the stage begins" : "the HUD is set back");
        SceneObject& before = (begin ? hud.startButton : hud.buyGoldTowerButton)->Owner();
        SceneObject& after = (begin ? hud.buyGoldTowerButton : hud.startButton)->Owner();
        // The middle of START lies within the buy button too; the top of the buy button, above START.
        const Rect place = OnScreen(before);
        const Vec2 finger = begin ? place.Centre() : Vec2{place.Centre().x, place.max.y - 4};
        Press(SlotOnScreen(0));
        MoveTo(finger);
        RunFor(0.2);
        ASSERT_TRUE(held.Owner().IsActive());
        if (begin) {
            hud.startButton->Click();
        } else {
            hud.ResetUI();
        }
        Step();
        const bool overBin = OnScreen(after).Contains(finger);
        // Makes sure of the layout the test rests on: the finger is still over the bin in the
        // first round and outside it in the second.
        ASSERT_EQ(overBin, begin);
        EXPECT_EQ(held.Owner().IsActive(), overBin);
        const UnitTower& unit = *Ref(TowerManager::GetDragNDropTower());
        const float fromFinger = glm::distance(Vec2(Camera::Main()->WorldToScreen(unit.Owner().Position())), finger);
        // The unit is near the finger exactly when the bin is not under it. Otherwise its picture
        // is shown in its stead.
        EXPECT_EQ(fromFinger < 30, !overBin) << fromFinger;

        Release();
        EXPECT_FALSE(held.Owner().IsActive());
        EXPECT_EQ(TowerManager::GetActiveTowerList().size(), begin ? 0u : 1u);
        // The first round threw the unit away, so another is put into slot 0 for the second round
        // to pick up.
        if (begin) TowerManager::NewBuildTower(0, 3);
    }
}

struct Display {
    int width;
    int height;
    int segment;
    float bottomBarY; // the bar's fixed place, less the segment's shift
    bool collapsibleFails = false;
};

// GoogleTest finds this by its name and the argument's namespace, and prints a failing display as,
// for example, 540x960-1330.
void PrintTo(const Display& display, std::ostream* out) {
    *out << display.width << 'x' << display.height << '-' << display.segment;
}

class LayoutTest : public ShellTest, public testing::WithParamInterface<Display> {
protected:
    // Near each corner, so that a button that is partly covered fails too.
    static void ExpectUncovered(const SceneObject& screen) {
        for (const Button* button : screen.GetAllInChildren<Button>()) {
            SceneObject& object = button->Owner();
            // Content of a scroll view may lie outside the visible part, so its buttons cannot be
            // held to this rule.
            if (object.Name() == "Dim" || object.GetInParents<ScrollView>()) continue;
            const UiRect& rect = UiRect::Of(object);
            for (const Vec3& corner : rect.WorldCorners()) {
                // A tenth of the way from the corner to the centre: on a button 100 wide that is 5
                // in from the side.
                const Vec2 point = Lerp(corner, rect.WorldCentre(), 0.1f);
                EXPECT_TRUE((Rect{{}, Screen::Size()}.Contains(point))) << object.PathName();
                EXPECT_EQ(UiPointer::PressTarget(point), &object) << object.PathName();
            }
        }
    }
};

TEST_P(LayoutTest, NoAdvertCoversAButton) {
    const Display display = GetParam();
    Screen::SetSize(display.width, display.height);
    // Set before EnterBattle, which loads the adverts.
    if (display.collapsibleFails) Settings::Set("services.fail", "CollapsibleBannerLoad");
    SET_HIGHEST_TOWER_LEVEL(1);
    EnterBattle(display.segment);
    GameUI& hud = Screens().GameUI();
    EXPECT_NEAR(hud.bottomBar->LocalPosition().y, display.bottomBarY, 0.01f);
    ExpectUncovered(hud.Owner());
    hud.startButton->Click();
    RunFor(0.2);
    ExpectUncovered(hud.Owner());

    // Opens the states by number, from 1 up to Cheat, so the enum must have no gaps in that range.
    // A state added after Cheat would be left out.
    for (int state = 1; state <= static_cast<int>(GameState::Cheat); ++state) {
        // Repeated for each popup because hiding one can set the scale back to 1, and a running
        // battle could then bring up a popup of its own.
        Time::SetScale(0);
        Popup& popup = Open<Popup>(static_cast<GameState>(state));
        RunFor(1.2);
        ExpectUncovered(popup.Owner());
        popup.Hide();
    }
}

// The segment moves the bar by an amount that depends on the shape: on 540x960 it goes from -778
// to -853, which is 75 lower, and on 1080x2340 from -1122.696 to -1272.696, which is 150 lower.
INSTANTIATE_TEST_SUITE_P(Displays, LayoutTest,
                         testing::Values(Display{540, 960, 1330, -778}, Display{540, 960, 1331, -853},
                                         Display{750, 1334, 1330, -886.48f}, Display{1080, 2340, 1330, -1122.696f},
                                         Display{1080, 2340, 1331, -1272.696f, true},
                                         Display{1170, 2532, 1331, -1346.115f}, Display{1080, 2400, 1331, -1168},
                                         Display{1536, 2048, 1330, -778}, Display{1536, 2048, 1331, -991.333f}));

TEST_F(ScreensTest, TheDebugScreenSetsStageGoldSegmentAndSpeed) {
    EnterBattle();
    CheatUI& debug = Open<CheatUI>(GameState::Cheat);
    const auto enter = [](InputField& input, Button& button, const char* text) {
        input.SetText(text);
        button.Click();
    };
    // The order matters. "0" and "101" lie outside the stages and leave the 12 entered before
    // them, while text that is no number gives stage 1.
    for (const auto& [text, stage] : {std::pair{"12", 12}, {"0", 12}, {"101", 12}, {"x", 1}, {"7", 7}}) {
        enter(*debug.stageInput, *debug.stageButton, text);
        EXPECT_EQ(CURRENT_STAGE(), stage) << text;
        EXPECT_EQ(TextOf("Bubble2/Number"), std::to_string(stage));
    }
    EXPECT_TRUE(Screens().GameUI().autoMergeButton->Owner().IsActiveSelf());
    // Numbers are brought to the nearer of the two segments, so 5 becomes 1331 and -3 becomes
    // 1330. Text that is no number also ends at 1331.
    for (const auto& [text, segment] : {std::pair{"5", 1331}, {"-3", 1330}, {"x", 1331}}) {
        enter(*debug.segmentInput, *debug.segmentButton, text);
        EXPECT_EQ(UtilityGame::LoadDataCreatePlayer().testSegment, segment) << text;
    }
    EXPECT_EQ(debug.segmentText->Text(), "Current segment: 1331");
    enter(*debug.goldInput, *debug.goldButton, "5000000000");
    EXPECT_EQ(TextOf("Purse/Gold"), "5B");
    debug.creepSpeedMulSlider->SetValue(6);
    EXPECT_EQ(Unit::GlobalSpeedMul, 1.5f);
    debug.showHideUIButton->Click();
    EXPECT_FALSE(Screens().GameUI().topBar->IsActive());

    debug.closeBg->Click();
    EXPECT_EQ(Screens().CurrentState(), GameState::Play);
    EXPECT_EQ(debug.goldInput->Text(), "");
    // This screen, unlike the popups that players see, must leave no popup event behind when it
    // opens or closes.
    EXPECT_EQ(analytics.Count("popup_"), 0);
}

TEST_F(ScreensTest, ASlidingSwitchReportsOnceWhenItsHandleArrives) {
    // The handle's two rest places follow from these sizes: half of 200, less half of the handle's
    // 80, less the offset of 10, gives 50 to either side of the middle.
    WriteContent("Switch.json", R"({
        "components": {
            "UiRect": {"size": [200, 100]}, "Image": {},
            "ToggleController": {"toggle": "#", "toggleBgImage": "#", "handle": "#Handle", "handleOffset": 10,
                                 "onIcon": "#On", "offIcon": "#Off"}},
        "children": [{"name": "Handle", "components": {"UiRect": {"size": 80}, "Image": {}}},
                     {"name": "On"}, {"name": "Off"}]})");
    ToggleController& toggle = Instantiate(*Resources::Load<ToggleController>("Switch"));
    std::vector<bool> heard;
    toggle.callback = [&](bool on) { heard.push_back(on); };
    // The slide must finish in real time, so that a switch works in a popup that pauses the game.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(ObjectAt("Handle").LocalPosition().x, -50);
    toggle.Switching();
    RunFor(1);
    EXPECT_EQ(ObjectAt("Handle").LocalPosition().x, 50);
    // One entry shows that the callback is called once for the whole slide and not on each frame.
    EXPECT_THAT(heard, ElementsAre(true));
}

} // namespace
