/*
 * Pays rewards out through the popups' own buttons, then checks the purse, the screen state and
 * the analytics. The usual path is to enter the battle, set a popup's static inputs, open it,
 * click, and let WatchVideo finish the advert where one is due. The inputs have to be set before
 * Open. Gold earned by a video is expected only once WatchVideo has closed it.
 */
#include <fstream>
#include <sstream>

#include "board/TowerManager.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "shell/ShellTest.hpp"
#include "shell/hud/GameUI.hpp"
#include "shell/new_unit/NewTowerUI.hpp"
#include "shell/new_unit/NewUnitUI3D.hpp"
#include "shell/popups/BoostPopup.hpp"
#include "shell/popups/DefeatUI.hpp"
#include "shell/popups/SlotUnlockUI.hpp"
#include "shell/popups/StoreUnitUI.hpp"
#include "shell/popups/WinUI.hpp"
#include "units/UnitTower.hpp"

namespace {

using namespace PlayerDataPrefabs;
using testing::ElementsAre;

class RewardsTest : public ShellTest {
protected:
    // An empty purse makes a later balance the sum paid since, unless the test fills the purse
    // itself.
    RewardsTest() { SET_CURRENT_GOLD(0); }
};

// Distance from the centre decides, on both sides alike: -60.4 still earns 4 and 60.5 earns 3,
// 181.2 still earns 3 and -181.3 earns 2.
TEST(ResultPopupTest, TheZonesIncludeTheirOuterBounds) {
    const std::pair<float, int> cases[] = {{0, 4}, {-60.4f, 4}, {60.5f, 3}, {181.2f, 3}, {-181.3f, 2}, {302, 2}};
    for (const auto& [x, factor] : cases) EXPECT_EQ(ResultPopup::FactorAt(x), factor) << x;
}

TEST_F(RewardsTest, AWinVideoPaysWhatWasShowingWhenItWasChosen) {
    EnterBattle();
    WinUI::goldClearedWave = 100;
    // Changing the sum here would show up as a multiple of 999 if the payment were worked out
    // after the video. Fixed at the click, it is 100 times the 4 on show, so 400.
    WinUI::onNextWave = [](bool) { WinUI::goldClearedWave = 999; };
    WinUI& win = Open<WinUI>(GameState::Win);
    RunFor(0.45);
    EXPECT_EQ(win.bonusText->Text(), "GET X4");
    win.bonusButton->Click();
    EXPECT_EQ(Screens().CurrentState(), GameState::Play);
    EXPECT_EQ(CURRENT_GOLD(), 0);
    WatchVideo();
    EXPECT_EQ(CURRENT_GOLD(), 400);
    EXPECT_EQ(analytics.Count(R"(earn_resource item_category="win_level" item_name="gold" value="400")"), 1);
}

TEST_F(RewardsTest, WithNoVideoReadyTheWinPopupStaysForThePlainReward) {
    // EnterBattle loads the adverts, so the setting has to be in place before it.
    Settings::Set("ads.available", "false");
    EnterBattle();
    WinUI::goldClearedWave = 100;
    WinUI& win = Open<WinUI>(GameState::Win);
    win.bonusButton->Click();
    EXPECT_EQ(Screens().CurrentState(), GameState::Win);
    win.claimButton->Click();
    EXPECT_EQ(CURRENT_GOLD(), 100);
    EXPECT_EQ(analytics.Count("button_click_WinUI_ClaimButton"), 1);
}

TEST_F(RewardsTest, TheLastTwoStagesAreReportedAsThemselves) {
    EnterBattle();
    for (const int stage : {99, 100}) {
        SET_CURRENT_STAGE(stage);
        LoadScene("GamePlay");
        Step(2);
        Screens().GameUI().startButton->Click();
        Step(2);
        // With 100 stored in both rounds, only the stage that the scene was loaded with can tell
        // 99 from 100 in the report.
        SET_CURRENT_STAGE(100);
        Open<WinUI>(GameState::Win);
        EXPECT_EQ(analytics.Count(fmt::format("level_win level_id=\"{}\"", stage)), 1);
    }
}

TEST_F(RewardsTest, ADefeatIsPaidAndReplayedOnceWhenBothButtonsGetThrough) {
    EnterBattle();
    int replays = 0;
    DefeatUI::goldDefeatedWave = 50;
    DefeatUI::onReplayWave = [&](bool) { ++replays; };
    DefeatUI& defeat = Open<DefeatUI>(GameState::Defeat);
    // Nothing runs between the two clicks, so both reach the open popup. The purse ends at the
    // plain 50, and the video that finishes later adds nothing.
    defeat.bonusButton->Click();
    defeat.claimButton->Click();
    WatchVideo();
    EXPECT_EQ(CURRENT_GOLD(), 50);
    EXPECT_EQ(replays, 1);
}

TEST_F(RewardsTest, TheShowcasePaysOncePerOpening) {
    SET_HIGHEST_TOWER_LEVEL(1);
    EnterBattle();
    NewUnitUI3D& showcase = Open<NewUnitUI3D>(GameState::NewTower);
    for (const auto& button : {showcase.claimButton, showcase.claimButton, showcase.bonusButton}) button->Click();
    EXPECT_EQ(CURRENT_GOLD(), 120);
    WatchVideo();
    EXPECT_EQ(CURRENT_GOLD(), 120);
    EXPECT_EQ(Screens().CurrentState(), GameState::Play);
    EXPECT_EQ(ObjectAt("Merger").ChildCount(), 1) << "only the sparks stay";
}

TEST_F(RewardsTest, TheFlatCardCanStandInForTheShowcase) {
    std::ostringstream shipped;
    shipped << std::ifstream(SourceFolder() / "content/GamePlay/Screens.json").rdbuf();
    std::string screens = shipped.str();
    const std::string_view showcase = "Popups/NewUnitPopup";
    // The changed file has to be there before EnterBattle loads the scene. If the shipped text did
    // not name the showcase, find would return npos and replace would throw.
    WriteContent("GamePlay/Screens.json",
                 screens.replace(screens.find(showcase), showcase.size(), "Popups/NewUnitCard"));
    SET_HIGHEST_TOWER_LEVEL(7);
    EnterBattle();
    NewTowerUI::unitUnlock = TowerManager::GetBuildableList()[7];
    NewTowerUI& card = Open<NewTowerUI>(GameState::NewTower);

    std::vector<std::string> stars;
    for (const Ref<Image>& star : card.starList) stars.push_back(star->sprite->ResourcePath());
    EXPECT_THAT(stars, ElementsAre("Sprites/UI/Star1", "Sprites/UI/Star1", "Sprites/UI/Star1", "Sprites/UI/StarEmpty",
                                   "Sprites/UI/StarEmpty"));
    EXPECT_EQ(card.towerIcon->sprite->ResourcePath(), "Icons/Unit07");
    EXPECT_EQ(NewTowerUI::RewardDic().at(1), 36);
    card.bonusButton->Click();
    WatchVideo();
    EXPECT_EQ(CURRENT_GOLD(), 2 * 107);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RewardsTest, ASlotWhoseTimeIsUpCannotBePaidForAgainBeforeItsTick) {
    EnterBattle();
    // A purse of 5000 would shrink if the slot were sold for gold rather than opened by the video.
    SET_CURRENT_GOLD(5000);
    SET_UNLOCKING_SLOT(true);
    SlotUnlockUI::slotId = 6;
    SlotUnlockUI& popup = Open<SlotUnlockUI>(GameState::UnlockSlot);
    EXPECT_FALSE(popup.unlockGoldButton->Owner().IsActive());
    popup.reduceTimeButton->Click();
    WatchVideo();
    EXPECT_EQ(SLOT_COUNT(), 7);
    EXPECT_EQ(CURRENT_GOLD(), 5000);

    // With twelve slots already there, an unlock that comes due must not make a thirteenth.
    SET_SLOT_COUNT(12);
    SET_UNLOCKING_SLOT(true);
    Screens().SetTimeToUnlockSlot();
    EXPECT_EQ(SLOT_COUNT(), 12);
}

TEST_F(RewardsTest, ASlotSoldForAVideoOpensAtOnce) {
    EnterBattle();
    SlotUnlockUI::list.front().type = UnlockType::Ads;
    // Slot ids count from 0, so opening slot 6 brings the slot count to 7.
    SlotUnlockUI::slotId = 6;
    SlotUnlockUI& popup = Open<SlotUnlockUI>(GameState::UnlockSlot);
    EXPECT_FALSE(popup.unlockGoldButton->Owner().IsActive());
    TapObject(popup.unlockAdsButton->Owner());
    WatchVideo();
    EXPECT_EQ(SLOT_COUNT(), 7);
    EXPECT_TRUE(TowerManager::SelectInfos()[6].unlocked);
    EXPECT_EQ(Screens().CurrentState(), GameState::Play);
}

TEST_F(RewardsTest, OnlyItsTutorialStepTakesABoostsVideoOffTheOffer) {
    EnterBattle();
    // EnterBattle marks this tutorial as passed, so the flag is cleared after it.
    GameManager::Instance()->dataCreatePlayer.isPassTutorialFrenzy = false;
    FrenzyUI& popup = Open<FrenzyUI>(GameState::Frenzy);
    popup.OnShowTutorial();
    EXPECT_FALSE(popup.watchAdsButton->Owner().IsActive());
    TapObject(popup.claimFreeButton->Owner());
    EXPECT_EQ(LEFT_TIME_DOUBLE_DAMAGE(), 30);

    // The same popup object is shown again, so the button that the tutorial hid must have come
    // back. A press at the centre of either button has to land on that button and not on the
    // other.
    Open<FrenzyUI>(GameState::Frenzy);
    for (const Ref<Button>& offer : {popup.claimFreeButton, popup.watchAdsButton}) {
        EXPECT_EQ(UiPointer::PressTarget(UiRect::Of(offer->Owner()).WorldCentre()), &offer->Owner());
    }
}

TEST_F(RewardsTest, FreeGoldIsPaidOnTheLastStageToo) {
    SET_CURRENT_STAGE(100);
    EnterBattle();
    Screens().GameUI().shopButton->Click();
    WatchVideo();
    // The exponent is one more than the stage: 200 * 1.05^101 is about 27615, and the margin of 2
    // allows for rounding.
    EXPECT_NEAR(static_cast<double>(CURRENT_GOLD()), 200 * std::pow(1.05, 101), 2);
}

TEST_F(RewardsTest, AShopWithTooFewSpritesKeepsTheRowsBeforeTheGap) {
    SET_HIGHEST_TOWER_LEVEL(20);
    EnterBattle();
    // The shortened list breaks the filling at StoreItem5, which has its price by then but only
    // one image in its star grid, while StoreItem4 before it has all five.
    ComponentAt<StoreUnitUI>("StorePopup").itemBgs.resize(1);
    Open<StoreUnitUI>(GameState::Store);
    EXPECT_EQ(Logged(LogLevel::Error, "Ex: 30, 1, 6, 31, 6"), 1);
    EXPECT_EQ(TextOf("StoreItem5/BuyButton/CostText"), "249");
    EXPECT_EQ(ObjectAt("StoreItem4/StarGrid").GetAllInChildren<Image>().size(), 5u);
    EXPECT_EQ(ObjectAt("StoreItem5/StarGrid").GetAllInChildren<Image>().size(), 1u);
}

} // namespace
