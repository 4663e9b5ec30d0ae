// A battle paused under a popup that leaves it in sight holds still, so its picture is drawn once.
#include "board/TowerManager.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/EnumNames.hpp"
#include "engine/desktop/OffscreenView.hpp"
#include "engine/device/Device.hpp"
#include "engine/scene/Resources.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "services/InternetChecker.hpp"
#include "shell/ShellTest.hpp"
#include "shell/hud/GameUI.hpp"
#include "shell/popups/Popup.hpp"
#include "units/UnitTower.hpp"
#include "units/combat/ShootObject.hpp"

namespace {

class PausedBattleTest : public ShellTest {
protected:
    // Turrets that turn towards their targets, two of them storm towers, whose bolts flicker as game time passes; and
    // creeps that turn along their way.
    void EnterFight() {
        EnterBattle();
        for (const int prefab : {3, 8, 20, 22}) TowerManager::NewBuildTower(-1, prefab + 1);
        Screens().GameUI().startButton->Click();
    }

    // Until each tower has a target and a bolt is in the air.
    [[nodiscard]] bool RunToTheThickOfIt() {
        return RunUntil(
            [] {
                const auto aimed = [](const Ref<UnitTower>& tower) { return tower->HasTarget(); };
                const auto zapping = [](const ShootObject* shot) { return shot->type == ShootObject::Kind::Lightning; };
                return std::ranges::all_of(TowerManager::GetActiveTowerList(), aimed) &&
                       std::ranges::any_of(Scenes::FindAll<ShootObject>(), zapping);
            },
            30);
    }

    // Of that many frames after the first.
    int FramesDrawnAgain(int frames) {
        const auto draw = [this] {
            bool drawn = false;
            engine->Step(Engine::FrameSeconds, [&] { drawn = view.Draw(); });
            return drawn;
        };
        draw();
        int again = 0;
        for (int frame = 0; frame < frames; ++frame) again += draw();
        return again;
    }

    OffscreenView view;
};

TEST_F(PausedBattleTest, APopupThatPausesItDrawsItOnce) {
    EnterFight();
    for (const GameState state : {GameState::Store, GameState::UnlockSlot, GameState::FreeUnit, GameState::Rate}) {
        SCOPED_TRACE(EnumName(state));
        ASSERT_TRUE(RunToTheThickOfIt());
        Popup& popup = Open<Popup>(state);
        ASSERT_EQ(Time::Scale(), 0);
        // Some turn rays behind their picture, in real time: they are meant to move.
        for (Animator* animator : popup.Owner().GetAllInChildren<Animator>()) animator->SetEnabled(false);
        RunFor(1);
        EXPECT_EQ(FramesDrawnAgain(30), 0);
        popup.Hide();
        ASSERT_EQ(Time::Scale(), 1);
    }
}

TEST_F(PausedBattleTest, TheOfflineCoverDrawsItOnce) {
    EnterFight();
    Instantiate(*Resources::Load<InternetChecker>("Overlays/Offline"));
    ASSERT_TRUE(RunToTheThickOfIt());
    Device::OverrideReachability(false);
    RunFor(1);
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_EQ(FramesDrawnAgain(30), 0);
    Device::OverrideReachability(true);
}

} // namespace
