/*
 * Tests the battle controller at two scales. The life tests use the small scene of LevelFlowTest
 * and call GameControl directly, while BattlefieldTest loads the shipped world and battle and
 * checks pacing, map choice and framing on them. The tests that sweep over stages or screens
 * relaunch the engine for each case, and set the stored progress or screen size before loading.
 * Those that play a wave use units as lookouts and fell the creeps themselves.
 */
#include <array>
#include <numeric>
#include <span>

#include "board/TowerManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/desktop/OffscreenView.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/pools/GameEffectPool.hpp"
#include "level_flow/LevelFlowTest.hpp"
#include "level_flow/Vorn.hpp"
#include "player_state/GameManager.hpp"

using testing::ElementsAre;

namespace {

using LifeTest = LevelFlowTest;

TEST_F(LifeTest, LifeKeepsToItsCapAndEndsTheBattleAtZero) {
    LoadBattle({});
    std::vector<int> reported;
    std::vector<bool> results;
    Vorn::onLifeChangedE.Connect([&](int life) { reported.push_back(life); });
    Vorn::onGameOverE.Connect([&](bool won) { results.push_back(won); });
    GameControl::instance->capLife = true;

    // Starting from 10 of 10: losing 0 reports nothing, losing 2 gives 8, and gaining 5 stops at
    // the cap of 10. The second gain changes nothing and stays silent. Raising the cap by 3 lifts
    // life to 13, lowering it by 9 cuts life to 4, and losing 7 stops at 0.
    GameControl::LostLife(0);
    GameControl::LostLife(2);
    GameControl::GainLife(5);
    GameControl::GainLife(5);
    GameControl::ModifyLifeCap(3);
    GameControl::ModifyLifeCap(-9);
    GameControl::LostLife(7);
    // The battle is already lost at zero life, so this must not announce a second result.
    GameControl::LoseGame();
    EXPECT_THAT(reported, ElementsAre(8, 10, 13, 4, 0));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(Logged(LogLevel::Info, "Game Over False    Over"), 1);
}

TEST_F(LifeTest, RegenerationPaysOutWholeLives) {
    LoadBattle({});
    GameControl& control = *GameControl::instance;
    control.regenLife = true;
    GameControl::ModifyLifeRegen(1);
    // The steps are called by hand so that their number is exact: after fifty the fraction
    // gathered has not yet paid out, and the next one adds a whole life.
    for (int step = 0; step < 50; ++step) control.OnFixedStep();
    EXPECT_EQ(GameControl::GetLife(), 10);
    control.OnFixedStep();
    EXPECT_EQ(GameControl::GetLife(), 11);
}

// The shipped world and battle, without the screens.
class BattlefieldTest : public ServicesTest {
protected:
    BattlefieldTest() {
        WriteContent("Scenes/Battlefield.json", R"({ "objects": [
            { "include": "GamePlay/World" }, { "include": "GamePlay/Battle" }, { "name": "TrashBin" }
        ] })");
    }

    // The component types must be registered before a scene that names them is loaded. The segment
    // is also set first, so that the scene's objects find it when they wake.
    GameControl& Load(int segment = 1330) {
        RegisterBattleTypes();
        GameManager::Instance()->dataCreatePlayer.testSegment = segment;
        LoadScene("Battlefield");
        return *GameControl::instance;
    }

    // Starts the stage's wave with level-0 units in `slots` that only look: a unit that has stopped still sees from
    // where it stands.
    std::vector<Ref<UnitTower>> StartWithLookouts(int stage, std::span<const int> slots) {
        // Each stage begins on a fresh engine, and its progress is stored before the scene loads.
        // All slots are unlocked, since a tower can be asked for in any of them.
        Relaunch();
        PlayerDataPrefabs::SET_CURRENT_STAGE(stage);
        PlayerDataPrefabs::SET_SLOT_COUNT(GameUtils::BOARD_SLOT_COUNT);
        Load();
        Utils::Events::EventDispatcher::Register(EventId::CreepDies, [](const std::any&) {});
        std::vector<Ref<UnitTower>> lookouts;
        for (const int slot : slots) {
            // A result of -1 means that no tower was built, and the lookup on the next line would
            // then have nothing to find.
            EXPECT_NE(TowerManager::NewBuildTower(slot, 0), -1);
            lookouts.emplace_back(TowerManager::SelectInfos()[slot].GetTower());
            // An inactive unit does not attack, so the creeps fall only when the test fells them,
            // yet CheckTargetLOS can still be asked.
            lookouts.back()->Owner().SetActive(false);
        }
        // The same three calls, in the same order, as RecordingScreens makes for the start button.
        // No screens are attached here.
        GameControl::StartGame();
        SpawnManager::Instance()->ReadyToSpawn();
        SpawnManager::Spawn();
        return lookouts;
    }
};

TEST_F(BattlefieldTest, TheKeepIsWreckedOnDefeatAndWholeOnReplay) {
    const GameControl& control = Load();
    bool finished = false;
    GameControl::MapExplosion([&] { finished = true; });
    // The map is still whole after 1.4 s and wrecked by 2.4 s. The callback comes by 2.6 s of game
    // time.
    RunFor(1.4);
    EXPECT_EQ(control.baseMap->blendWeight, 0);
    RunFor(1);
    EXPECT_EQ(control.baseMap->blendWeight, 100);
    // With time stopped, a further second must not bring the callback, so the wait follows the
    // scaled clock.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_FALSE(finished);
    Time::SetScale(1);
    RunFor(0.2);
    EXPECT_TRUE(finished);

    // The effect hangs below the explosion point and must share its rotation. The reference is
    // kept to recognise the same object after it has gone back to the pool.
    SceneObject& explosion = control.explosionPoint->Child(0);
    EXPECT_LT(Angle(explosion.Rotation(), control.explosionPoint->Rotation()), 0.1f);
    GameControl::StartGame();
    EXPECT_EQ(control.baseMap->blendWeight, 0);
    // Once it is back in the pool, another start must not take it from its next user.
    ASSERT_EQ(GameEffectPool::Instance()->GetEffectByType(GameEffectType::Destroyed), &explosion);
    GameControl::StartGame();
    EXPECT_TRUE(explosion.IsActive());
}

// A boost claimed as a boss stage starts lasts 30 s. The boss must be in the units' sight with 10 s of it left, from
// the nearest and the farthest corner of the board alike.
TEST_F(BattlefieldTest, EveryBossIsInSightWhileABoostClaimedAtTheStartHasTenSecondsLeft) {
    for (int stage = 5; stage <= 100; stage += 5) {
        SCOPED_TRACE(stage);
        // Slots are numbered in threes, so 0, 2, 9 and 11 are the corners of the board of twelve.
        const std::vector<Ref<UnitTower>> lookouts = StartWithLookouts(stage, std::array{0, 2, 9, 11});
        const double start = Time::Now();
        const auto allSee = [&](const UnitCreep& creep) {
            return std::ranges::all_of(lookouts,
                                       [&](const Ref<UnitTower>& unit) { return unit->CheckTargetLOS(creep); });
        };
        // The creeps before the boss are felled as they come, so that none of them can lose the stage.
        ASSERT_TRUE(RunUntil(
            [&] {
                // A copy, because felling a creep can change the manager's list during the loop.
                const std::vector<Ref<UnitCreep>> creeps = SpawnManager::GetCreepList();
                for (const Ref<UnitCreep>& creep : creeps) {
                    if (creep->mobType != MobType::Boss) creep->Destroyed();
                }
                return std::ranges::any_of(creeps, [&](const Ref<UnitCreep>& creep) {
                    // The reference is tested first, since a creep felled in the loop above may be
                    // gone by now.
                    return creep && creep->mobType == MobType::Boss && allSee(*creep);
                });
            },
            40));
        // The boost's 30 s less the 10 s that must be left. The search above runs to 40 s, so a
        // boss that comes at 25 s fails here, with its time shown, and not as a timeout.
        EXPECT_LE(Time::Now() - start, 20);
    }
}

// The road shows a creep from when it leaves the cave until it dies. No board fells a creep before a slot sees it, so
// one that fells each the moment any slot does leaves the road emptiest: if even then the road is never empty for
// more than 10 s while creeps are still to come, no player waits that long for the next.
TEST_F(BattlefieldTest, NoStageLeavesTheRoadEmptyForLongWhileCreepsAreStillToCome) {
    for (int stage = 1; stage <= 100; ++stage) {
        SCOPED_TRACE(stage);
        std::array<int, GameUtils::BOARD_SLOT_COUNT> everySlot{};
        std::iota(everySlot.begin(), everySlot.end(), 0);
        const std::vector<Ref<UnitTower>> lookouts = StartWithLookouts(stage, everySlot);
        // Stages count from 1 and waves from 0. It is held by reference because its spawned flag
        // is watched while the wave runs.
        const WavePure& wave = *SpawnManager::Instance()->FindWave(stage - 1);
        const std::vector<Vec3> road = Path::GetAllStartingPath().at(0)->GetAllWaypointList();
        // The cave reaches as far from the first waypoint as the second one lies, so a creep is
        // out once it is at least that far away.
        const auto inCave = [&](const UnitCreep& creep) {
            return Distance(creep.GetPos(), road[0]) < Distance(road[1], road[0]);
        };

        const double start = Time::Now();
        // Counting from the start of the wave makes the wait for the first creep an empty stretch
        // too.
        double shownUntil = start;
        std::pair<double, double> longestEmpty{}; // from and to, in seconds since the wave began
        ASSERT_TRUE(RunUntil(
            [&] {
                bool waiting = false;
                // Iterates over a copy, as Destroyed is called inside the loop.
                for (const Ref<UnitCreep>& creep : std::vector(SpawnManager::GetCreepList())) {
                    if (inCave(*creep)) {
                        // A creep in the cave is still to come: it neither fills the road nor may
                        // be felled yet.
                        waiting = true;
                        continue;
                    }
                    // Set before the creep may be felled, so the empty stretch starts at the
                    // moment it was last there.
                    shownUntil = Time::Now();
                    if (std::ranges::any_of(lookouts,
                                            [&](const Ref<UnitTower>& unit) { return unit->CheckTargetLOS(*creep); })) {
                        creep->Destroyed();
                    }
                }
                // While a creep shows, the current stretch is 0 and replaces nothing. If one was
                // last seen at 12 s and it is now 15 s, the stretch is 3 s, and it keeps growing
                // with each poll until the next creep comes out.
                if (Time::Now() - shownUntil > longestEmpty.second - longestEmpty.first) {
                    longestEmpty = {shownUntil - start, Time::Now() - start};
                }
                // Once the wave has spawned in full and the cave is empty, nothing is left to wait
                // for. Emptiness after that does not count.
                return wave.spawned && !waiting;
            },
            90));
        const auto [from, to] = longestEmpty;
        EXPECT_LE(to - from, 10) << fmt::format(
            "stage {} leaves the road empty for {:.1f} s, from {:.1f} s to {:.1f} s "
            "into its wave, while creeps are still to come",
            stage, to - from, from, to);
    }
}

TEST_F(BattlefieldTest, TheMapAndTheUnlockMarkerFollowTheStoredProgress) {
    GameControl& control = Load();
    // The second map and the snow begin at stage 26. The marker is off at stage 1 with 6 slots, on
    // for the same 6 at stage 25, and off with all 12 slots open, when none is left to unlock.
    for (const auto& [stage, slots, marker] :
         {std::tuple(1, 6, false), {25, 6, true}, {26, 11, true}, {100, 12, false}}) {
        PlayerDataPrefabs::SET_CURRENT_STAGE(stage);
        PlayerDataPrefabs::SET_SLOT_COUNT(slots);
        control.ActiveMap();
        GameControl::SetCanUnlockPos();
        EXPECT_EQ(control.mapObjs[0]->IsActive(), stage <= 25);
        EXPECT_EQ(control.mapObjs[1]->IsActive(), stage > 25);
        EXPECT_EQ(control.snowFX->IsActive(), stage > 25);
        ASSERT_EQ(control.canUnlockSlot->IsActive(), marker) << stage;
        // A hidden marker has no position worth checking.
        if (!marker) continue;
        const Vec3 lock = TowerManager::GetInstance()->GetCurrentLockSlotPosition();
        EXPECT_THAT(control.canUnlockSlot->Position(), IsAt(lock.x, lock.z));
    }
}

TEST_F(BattlefieldTest, EveryScreenShowsAllSlotsAndTheRoadBetweenTheBars) {
    const std::tuple<int, int, int> screens[] = {{540, 960, 1330},   {1080, 2340, 1330}, {1080, 2400, 1330},
                                                 {1536, 2048, 1330}, {1080, 2400, 1331}, {1536, 2048, 1331},
                                                 {420, 1300, 1330},  {420, 1300, 1331}};
    for (const auto& [width, height, segment] : screens) {
        SCOPED_TRACE(fmt::format("{}x{}, segment {}", width, height, segment));
        // The size has to be in the options before the relaunch, which creates the engine that
        // uses it.
        options.width = width;
        options.height = height;
        Relaunch();
        Load(segment);
        const Vec2 screen(width, height);
        // In segment 1331 the scene must sit 160 pixels lower, so its points are moved up by that
        // much before they are held against the same band.
        const Vec2 lowered{0, segment == 1331 ? 160 : 0};
        const auto onScreen = [](Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); };
        const auto shows = [&](Vec3 point, float radius) {
            // Turns a radius on the ground into pixels. At a height of 2400 and an orthographic
            // size of 10 a unit is 120 pixels, so radius 0.5 gives 60 across and, with the factor
            // 0.8, 48 up and down.
            const Vec2 margin = Vec2(1, 0.8f) * (radius * screen.y / (2 * Camera::Main()->orthographicSize));
            // The band between the bars goes from 20% to 89% of the height, counted from below:
            // 192 to 854 on a screen 960 high.
            return Rect{screen * Vec2(0, 0.2f) + margin, screen * Vec2(1, 0.89f) - margin}.Contains(onScreen(point) +
                                                                                                    lowered);
        };

        const std::vector<SelectInfo>& slots = TowerManager::SelectInfos();
        EXPECT_NEAR(onScreen(slots[0].GetPos()).y, onScreen(slots[9].GetPos()).y, 0.5) << "the rows are level";
        for (const SelectInfo& slot : slots) {
            EXPECT_TRUE(shows(slot.GetPos(), 0.5f));
            // Picking at the very point where a slot is drawn must give back that slot, so the
            // picture and the touch areas agree.
            EXPECT_EQ(TowerManager::GetSelectInfo(onScreen(slot.GetPos()), 1, true).obj, slot.obj);
        }
        const std::vector<Vec3> road = Path::GetAllStartingPath().at(0)->GetAllWaypointList();
        for (const Vec3& point : std::span(road).subspan(1)) {
            EXPECT_TRUE(shows(point, 0.35f)); // the first is in the cave
        }
    }
}

TEST_F(BattlefieldTest, TheLandFillsAWideOrATallScreen) {
    OffscreenView view;
    // Stages 25 and 95 lie on either side of the change of map, so both lands are tried on a wide
    // screen, and the second on a tall one too.
    for (const auto& [width, height, stage] : {std::tuple(1920, 1080, 25), {1920, 1080, 95}, {420, 1300, 95}}) {
        SCOPED_TRACE(fmt::format("{}x{}, stage {}", width, height, stage));
        options.width = width;
        options.height = height;
        Relaunch();
        PlayerDataPrefabs::SET_CURRENT_STAGE(stage);
        Load().ActiveMap();
        engine->Step(Engine::FrameSeconds, [&] { view.Draw(); });

        // Where the land ends, the camera's clear colour shows.
        const Vec3 clear =
            Vec3(Camera::Main()->clearColor.r, Camera::Main()->clearColor.g, Camera::Main()->clearColor.b);
        const Bitmap picture = view.Pixels();
        // Channels are scaled to 0 to 1 before comparing. The tolerance of 0.03 is about 7 steps
        // of 255 in a single channel, so slight rounding of the clear colour still counts as bare.
        const auto bare = std::ranges::count_if(
            picture.pixels, [&](Bitmap::Pixel pixel) { return Distance(Vec3(Vec4(pixel)) / 255.f, clear) < 0.03f; });
        EXPECT_EQ(bare, 0);
    }
}

} // namespace
