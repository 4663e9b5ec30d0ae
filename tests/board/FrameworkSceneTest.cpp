// The framework's screens, driven by the pointer.
#include "board/framework_ui/UIControl.hpp"
#include "board/framework_ui/hud/UIBuildButton.hpp"
#include "board/framework_ui/overlays/UIOverlayHP.hpp"
#include "board/framework_ui/screens/UIPauseScreen.hpp"
#include "board/framework_ui/screens/UIPerkScreen.hpp"
#include "board/framework_ui/screens/UITowerSelect.hpp"
#include "board/framework_ui/selection/SelectControl.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "level_flow/CameraControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/paths/Path.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "support/FrameworkTest.hpp"
#include "support/Photographer.hpp"
#include "units/abilities/AbilityManager.hpp"
#include "units/resources/RscManager.hpp"

namespace {

// Every test calls Open() first; a setup passed to it can change the controls.
class FrameworkSceneTest : public FrameworkTest {
protected:
    void Photograph(const std::string& name) {
        if (!Photographer::KeepsPictures()) return Step();
        Photographer().Take(*engine, "Framework" + name);
    }

    // Lets the screen that the tap opens or closes finish its fade.
    void TapAndWait(std::string_view path) {
        TapOn(path);
        RunFor(0.3);
    }

    // Leaves the button held down, so that a test can look at the drag under way; the caller ends
    // it with Release() or InputFeed::CancelPress().
    void DragFrom(std::string_view path, Vec2 to) {
        Press(CentreOf(path));
        MoveTo(to);
        RunFor(0.3);
    }

    // A press on the board lifts a tower, so the panel is opened from code.
    void Select(UnitTower& tower) {
        SelectControl::SelectUnit(tower);
        UITowerSelect::Show(tower);
        RunFor(0.3);
    }

    // Takes the last child of Messages as the newest message. It needs at least one child there,
    // since the index is the count less one.
    static std::string LastMessage() {
        const SceneObject& messages = ObjectAt("Messages");
        return messages.Child(messages.ChildCount() - 1).Get<Label>()->Text();
    }
};

TEST_F(FrameworkSceneTest, BuyingPerksChangesAStatAndAddsAnAbility) {
    Open();
    const UnitTower& tower = Place(Ballista, 0);
    TapAndWait("OpenPerks");
    EXPECT_EQ(Time::Scale(), 0);
    TapOn("Item1");
    EXPECT_FALSE(Shows("Purchase"));
    EXPECT_NE(TextOf("Reason"), "");
    Photograph("PerkLocked");

    TapOn("Item0");
    TapOn("Purchase");
    // The tower was placed before the purchase, so a perk has to reach units already on the board.
    EXPECT_EQ(tower.Resolve(StatId::DmgMin), 6);
    EXPECT_EQ(TextOf("Points/Text"), "1");
    TapOn("Item1");
    Photograph("Perks");
    TapOn("Purchase");
    EXPECT_EQ(TextOf("Count"), "Purchased Perk: 2");
    TapOn("Item2");
    TapOn("Purchase");
    EXPECT_EQ(TextOf("Count"), "Purchased Perk: 2") << "too dear";

    TapAndWait("PerkScreen/Close");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shows("AbilityBar/Button3"));
}

// The clone of Item0 is linked to perk 5, which the screen names as Starfall, while Item0 matches
// no perk: it costs one warning and is hidden rather than failing the whole screen.
TEST_F(FrameworkSceneTest, ACustomPerkLayoutHidesAnItemWithoutAPerk) {
    Open([] {
        UIPerkScreen& screen = ComponentAt<UIPerkScreen>("PerkScreen");
        screen.customLayout = true;
        screen.itemList.push_back(CloneWidget<UIPerkScreen::UIPerkItem>(ObjectAt("Item0"), "Linked"));
        screen.itemList.back().linkedPerkPID = 5;
        SceneObject::Create("Connector", &ObjectAt("Linked"));
    });
    TapAndWait("OpenPerks");
    EXPECT_EQ(Logged(LogLevel::Warning, "No perk with matching prefab found"), 1);
    EXPECT_FALSE(Shows("Item0"));
    EXPECT_EQ(TextOf("PerkScreen/Name"), "Starfall");
    EXPECT_FALSE(Shows("Items/Connector"));
}

// Outside a game scene the screen is there without a tap on OpenPerks, and it must neither stop
// time nor offer a way to close.
TEST_F(FrameworkSceneTest, InAMenuThePerkScreenStaysOpenAndTimeRuns) {
    Open([] { UIControl::instance->isGameScene = false; });
    EXPECT_EQ(TextOf("Count"), "Purchased Perk: 0");
    TapOn("Purchase");
    EXPECT_EQ(TextOf("Count"), "Purchased Perk: 1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("PerkScreen/Close") || Shows("Wave") || Shows("Life"));
}

TEST_F(FrameworkSceneTest, AnAbilityIsDraggedOntoACreep) {
    Open();
    const UnitCreep& creep = AwaitCreep();
    const float full = creep.hp;
    MoveTo(CentreOf("AbilityBar/Button0"));
    EXPECT_EQ(TextOf("Tooltip/Name"), "Meteor");
    Photograph("Tooltip");
    TapAndWait("AbilityBar/Button0");
    EXPECT_TRUE(UIControl::InTargetSelectionMode()) << "a release over the interface casts nothing";
    TapOn("Cancel");
    EXPECT_FALSE(UIControl::InTargetSelectionMode());

    DragFrom("AbilityBar/Button0", OnScreen(creep.GetPos()));
    Photograph("Aiming");
    Release();
    EXPECT_EQ(TextOf("Energy/Text"), "70/100");
    // The energy is paid by the time of the release, while the damage of 4 is looked for 0.35
    // seconds later.
    RunFor(0.35);
    EXPECT_EQ(creep.hp, full - 4);
    EXPECT_FALSE(Shows("Cancel"));

    TapOn("AbilityBar/Button0");
    EXPECT_EQ(LastMessage(), "Ability is on cooldown");
    EXPECT_FALSE(UIControl::InTargetSelectionMode());
    RunFor(0.1);
    Photograph("Cooldown");
}

TEST_F(FrameworkSceneTest, InTouchModeTwoTapsChooseAnAbilityAndAThirdDeploysIt) {
    Open([] {
        UIControl::instance->touchMode = true;
        UIControl::instance->targetMode = UIControl::TargetMode::SelectNDeploy;
    });
    // The first tap in touch mode leaves no ability pending, which reads as -1; the second makes
    // Meteor the pending one, to be cast by the tap on the board.
    TapOn("AbilityBar/Button0");
    EXPECT_EQ(UIControl::GetPendingAbilityIdx(), -1);
    TapOn("AbilityBar/Button0");
    EXPECT_EQ(UIControl::GetPendingAbilityIdx(), Meteor);
    Tap({270, 600});
    EXPECT_EQ(AbilityManager::GetAbility(Meteor).useCount, 1);
    EXPECT_FALSE(Shows("AbilityBar/Button0/Highlight"));
}

// A press on the board must be used up by the pending ability whether or not that is cast, and
// only the following drag may move the camera.
TEST_F(FrameworkSceneTest, ADeployHitOrMissedEndsTheAimingAndFreesTheCamera) {
    Open([] { UIControl::instance->targetMode = UIControl::TargetMode::SelectNDeploy; });
    CameraControl& rig = *CameraControl::instance;
    rig.scrollSpeed = 1;
    // With edge scrolling and the position limit off, the camera's movement comes from the drag
    // alone and is not held back.
    rig.scrollCursorOnEdge = rig.enablePositionLimit = false;
    // The second needs a unit for its target.
    for (const char* button : {"AbilityBar/Button0", "AbilityBar/Button2"}) {
        SCOPED_TRACE(button);
        // Drags by 10 pixels and tells whether the camera moved. The first call after choosing an
        // ability is also the deploying press, so its answer must be false; the second finds the
        // aiming over and must pan.
        const auto dragPans = [&] {
            const Vec3 before = rig.Owner().Position();
            Press({270, 600});
            MoveTo({280, 600});
            Release();
            return rig.Owner().Position() != before;
        };
        TapAndWait(button);
        EXPECT_FALSE(dragPans());
        EXPECT_FALSE(Shows(std::string(button) + "/Highlight") || Shows("Cancel"));
        EXPECT_TRUE(dragPans());
    }
    // Only Button2 needs a unit, and the point has none, so one of the two rounds is refused.
    EXPECT_EQ(Logged(LogLevel::Info, "target not valid"), 1);
}

TEST_F(FrameworkSceneTest, ATemplateThatJoinsLaterTakesOverAButtonOrAddsOne) {
    Open([] {
        // OnCreated() is called by hand so that the manager takes up the list of unavailable
        // templates; both can then join later.
        TowerManager::GetInstance()->unavailablePrefabIDList = {Mortar, Crystal};
        TowerManager::GetInstance()->OnCreated();
    });
    TowerManager::AddBuildable(Mortar, Ballista);
    TowerManager::AddBuildable(Crystal);
    Step();
    EXPECT_TRUE(Shows("BuildBar/Button1"));
    DragFrom("BuildBar/Button0", SlotPoint(1));
    Release();
    ASSERT_NE(TowerOn(1), nullptr);
    EXPECT_EQ(TowerOn(1)->unitName, "Mortar");
}

TEST_F(FrameworkSceneTest, ATowerIsBuiltByDraggingItsButtonToAnOpenSlot) {
    Open();
    DragFrom("BuildBar/Button1", SlotPoint(11));
    EXPECT_EQ(TextOf("Status"), "Invalid Pos");
    Photograph("Dragging");
    Release();
    // The slot is open this time, so it is the cancelled press that must keep the later release
    // from building.
    DragFrom("BuildBar/Button1", SlotPoint(1));
    InputFeed::CancelPress();
    Release();
    EXPECT_TRUE(Scenes::FindAll<UnitTower>().empty()) << "a locked slot and a cancelled press build nothing";

    DragFrom("BuildBar/Button1", SlotPoint(1));
    Release();
    ASSERT_NE(TowerOn(1), nullptr);
    EXPECT_EQ(TowerOn(1)->unitName, "Mortar");

    // The drag that meets the limit goes first, so that LastMessage() reads the answer to the
    // second one, which the resources do not cover.
    DragFrom("BuildBar/Button1", SlotPoint(2));
    Release();
    DragFrom("BuildBar/Button2", SlotPoint(2));
    Release();
    EXPECT_EQ(TowerOn(2), nullptr) << "one is at its limit, the other too dear";
    EXPECT_EQ(LastMessage(), "Insufficient resources");
}

TEST_F(FrameworkSceneTest, ThePieMenuBuildsOnItsSlot) {
    Open([] {
        UIControl::instance->buildMode = UIControl::BuildMode::PointNBuild;
        UIControl::instance->usePieMenuForBuild = true;
    });
    EXPECT_FALSE(Shows("BuildBar"));
    UIBuildButton::Show(TowerManager::SelectInfos()[4]);
    RunFor(0.3);
    // 0.35 x 3 buttons x 70 units, at three quarters of a pixel each.
    EXPECT_NEAR(glm::distance(CentreOf("BuildBar/Button1"), SlotPoint(4) + Vec2(0, 55.125)), 0, 0.1);
    MoveTo(CentreOf("BuildBar/Button1"));
    Photograph("PieMenu");
    TapAndWait("BuildBar/Button1");
    EXPECT_NE(TowerOn(4), nullptr);
    EXPECT_FALSE(Shows("BuildBar"));
}

TEST_F(FrameworkSceneTest, TheUnitPanelAimsUpgradesAndSells) {
    Open();
    const Ref<UnitTower> tower = Place(Ballista, 3);
    Select(*tower);
    EXPECT_EQ(ComponentAt<LineRenderer>("Range").points.size(), 14u);
    TapOn("Mode");
    EXPECT_EQ(TextOf("Mode/Text"), "Nearest");
    TapOn("Direction");
    EXPECT_EQ(tower->targeting.targetingDir, 180);
    const auto& arc = ComponentAt<LineRenderer>("Range").points;
    // Points 6 and 7 are the middle pair of the 14. Their sum less twice the tower's position
    // points along the middle of the arc, which at 180 degrees must be the reverse of the tower's
    // Forward().
    EXPECT_NEAR(Angle(arc[6] + arc[7] - 2.f * tower->GetPos(), -tower->Owner().Forward()), 0, 0.1);

    MoveTo(CentreOf("BuildButton1"));
    Photograph("UnitPanel");
    TapOn("BuildButton1");
    EXPECT_EQ(RscManager::GetResourceList(), (std::vector{70, 2}));
    // Selected anew while the upgrade runs. The name is read after a further 0.3 seconds without
    // another Select(), so the open panel has to follow the finished upgrade.
    Select(*tower);
    EXPECT_FALSE(Shows("Sell")) << "under construction";
    Photograph("Upgrading");
    RunFor(0.3);
    EXPECT_EQ(TextOf("UnitPanel/Plate/Name"), "Ballista lvl-2");

    TapOn("BuildButton2");
    EXPECT_EQ(LastMessage(), "Insufficient resources");
    TapOn("Sell");
    RunFor(3);
    EXPECT_EQ(TowerOn(3), nullptr);
    EXPECT_EQ(TextOf("Figures/Resource/Text"), "95");
    EXPECT_FALSE(Shows("UnitPanel") || Shows("Range"));
}

// Here the tower goes without the panel's Sell button, so the panel and the range line have to
// close all the same. The reference is not used after Destroyed().
TEST_F(FrameworkSceneTest, TheUnitPanelClosesWhenItsTowerIsGone) {
    Open();
    UnitTower& tower = Place(Ballista, 3);
    Select(tower);
    tower.Destroyed(true, true);
    RunFor(3);
    EXPECT_FALSE(Shows("UnitPanel") || Shows("Range"));
}

TEST_F(FrameworkSceneTest, TheSpawnButtonShowsTheTimeToTheNextWave) {
    Open();
    SpawnManager::Instance()->StartSpawnCountDown(2.5f);
    EXPECT_EQ(TextOf("Spawn/Text"), "Spawn (2.5s)");
    EXPECT_TRUE(Shows("Timer"));
    SpawnManager::Instance()->SetTimeToNextWave(-1);
    Step();
    EXPECT_EQ(TextOf("Spawn/Text"), "Spawn");
    EXPECT_FALSE(Shows("Timer"));
}

TEST_F(FrameworkSceneTest, PausingKeepsTheSpeedAndRestartingThawsTime) {
    Open();
    TapOn("Speed");
    EXPECT_EQ(TextOf("Speed/Text"), ">>");
    TapAndWait("Pause");
    // Shown a second time while the scale is already 0. If that 0 were remembered as the speed to
    // return to, Go would leave the game frozen instead of going back to 3.
    UIPauseScreen::Show();
    RunFor(0.3);
    EXPECT_EQ(Time::Scale(), 0);
    Photograph("Pause");
    TapOn("PauseScreen/Go");
    EXPECT_EQ(Time::Scale(), 3);

    // The fade out that is under way must not close it again.
    TapAndWait("Pause");
    EXPECT_TRUE(UIPauseScreen::IsActive());
    const Ref<GameControl> before = GameControl::instance;
    TapAndWait("PauseScreen/Restart");
    EXPECT_FALSE(before);
    EXPECT_EQ(Time::Scale(), 1);
}

// A failed load must leave everything standing: GameControl lives on, the pause holds, and Go
// still resumes at 1.
TEST_F(FrameworkSceneTest, AMainMenuThatIsNotThereLeavesThePauseAsItWas) {
    Open();
    TapAndWait("Pause");
    const Ref<GameControl> before = GameControl::instance;
    TapAndWait("PauseScreen/Menu");
    EXPECT_EQ(Logged(LogLevel::Error, "There is no scene \"\""), 1);
    EXPECT_TRUE(before);
    EXPECT_TRUE(UIPauseScreen::IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    TapOn("PauseScreen/Go");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FrameworkSceneTest, GeneratedWavesAreFoughtUntilOneGetsThrough) {
    Open();
    const Ref<UnitTower> tower = Place(Mortar, 0);
    const std::vector<Vec3> road = ComponentAt<Path>("Road").GetAllWaypointList();
    EXPECT_EQ(ComponentAt<LineRenderer>("Route").points, road);

    GameControl::StartGame();
    SpawnManager::Instance()->ReadyToSpawn();
    Step();
    GameControl::LostLife(1);
    EXPECT_EQ(TextOf("Life/Text"), "9/10");
    Photograph("Hud");
    TapOn("Spawn");
    EXPECT_FALSE(Shows("Spawn"));
    // The tower holds out through the first wave, which moves the stage to 2. It is then sold, so
    // the second wave meets no defence and the game ends.
    ASSERT_TRUE(RunUntil([] { return PlayerDataPrefabs::CURRENT_STAGE() == 2; }));

    tower->Sell();
    SpawnManager::Instance()->ReadyToSpawn();
    RunFor(3);
    TapOn("Spawn");
    EXPECT_EQ(TextOf("Wave/Text"), "2");
    ASSERT_TRUE(RunUntil([] { return Shows("GameOverScreen"); }));
    RunFor(0.3);
    Photograph("GameOver");
    EXPECT_EQ(TextOf("GameOverScreen/Title"), "Game Over");
    TapOn("GameOverScreen/Go");
    // After a defeat Go must not act as it would after a win, hence no log line about a next
    // level.
    EXPECT_EQ(Logged(LogLevel::Info, "load next level"), 0);
}

TEST_F(FrameworkSceneTest, OverlaysAndMessagesGrowOnDemandAndClearAway) {
    Open();
    UnitTower& tower = Place(Ballista, 0);
    for (int i = 0; i < 30; ++i) Vorn::OnNewUnit(tower);
    EXPECT_EQ(ComponentAt<UIOverlayHP>("HealthBars").Items().size(), 31u);
    EXPECT_EQ(ComponentAt<CanvasGroup>("Health").alpha, 0) << "unhurt";
    // Removes the unit behind all those bars, so tower must not be used from here on; the bars
    // have to go with it.
    DestroyNow(tower.Owner());

    for (int i = 0; i < 7; ++i) GameControl::InvalidAction("No");
    Vorn::TextOverlay("12", {});
    // The floating text is still opaque after 0.24 seconds and gone after 0.24 + 0.28 = 0.52.
    RunFor(0.24);
    EXPECT_FALSE(Shows("Health"));
    EXPECT_EQ(ComponentAt<CanvasGroup>("Floating").alpha, 1);
    RunFor(0.28);
    EXPECT_FALSE(Shows("Floating"));

    // Messages have to run on unscaled time: with the scale at 0 they are still there now and gone
    // 3 seconds later.
    Time::SetScale(0);
    EXPECT_TRUE(Shows("TextMessage7"));
    RunFor(3);
    EXPECT_FALSE(Shows("TextMessage7"));
}

} // namespace
