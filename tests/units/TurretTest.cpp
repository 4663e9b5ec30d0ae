/*
 * Plays small battles in an arena and checks how towers choose targets, aim and fire, and how
 * shots travel. A test opens the arena, places towers and creeps from JSON fragments, lets game
 * time run, then compares hit points, targets or positions with numbers that follow from those
 * fragments. Described shots go through Firing, which writes them as content, and AwaitShot, which
 * waits for the launch. Shots are counted across the whole arena, so loops that place a new pair
 * each round destroy it before the next.
 */
#include "engine/core/Time.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "level_flow/GameControl.hpp"
#include "units/ArenaTest.hpp"
#include "units/batches/SingletonHolder.hpp"

using testing::ElementsAre;

namespace {

class TurretTest : public ArenaTest {
protected:
    // Static, so that the captureless lambdas given to RunUntil can call it. It counts the shots
    // of all towers together.
    static std::size_t ShotsInFlight() { return SingletonHolder::Get().shootObjectJobHandle->BulletCount(); }

    // A tower at the origin that fires the described shot once.
    Ref<UnitTower> Firing(std::string_view shot) {
        // The number keeps the shots of one test apart. The first path is Arena/Shot1, so the
        // plain Arena/Shot stays untouched.
        const std::string path = fmt::format("Arena/Shot{}", ++shotCount);
        WriteContent(path + ".json",
                     fmt::format(R"({{ "components": {{ "ShootObject": {{ {} }}, "LineRenderer": {{}} }},
            "children": [{{ "name": "Second", "components": {{ "LineRenderer": {{}} }} }}] }})",
                                 shot));
        // The cooldown of 100 s outlasts these tests, which is what limits the tower to one shot.
        return Tower({}, R"("attackRange": 20, "cooldown": 100)",
                     fmt::format(R"("weapon": {{ "shootObjects": ["{}"] }})", path));
    }
    // Returns whichever shot the scene search finds, so it suits moments with a single shot in
    // flight. EXPECT is used because ASSERT can't return from a function that yields a value.
    ShootObject& AwaitShot() {
        EXPECT_TRUE(RunUntil([] { return ShotsInFlight() > 0; }));
        return *Scenes::Find<ShootObject>();
    }

    int shotCount = 0;
};

TEST_F(TurretTest, EachModePicksItsTargets) {
    Open();
    const auto tower =
        Tower({}, R"("attackRange": 5, "cooldown": 100)", R"("targeting": { "targetCountPerAttack": 2 })");
    // Six dummies stand near the tower, but two must never be chosen: one at 6 is beyond the range
    // of 5, and one at 0.5 is the closest yet can't be targeted. Of the rest, the shield of 5
    // counts towards MostHP and puts index 0 ahead of index 3, while 10 and 20 hp order indices 2
    // and 1 for LeastHP.
    const std::array creeps{Dummy({3, 0, 0}), Dummy({1, 0, 0}), Dummy({4, 0, 0}), Dummy({2, 0, 0})};
    Dummy({6, 0, 0});
    Dummy({0.5f, 0, 0}, "", R"("canBeTargeted": false)");
    creeps[0]->sh = 5;
    creeps[1]->hp = 20;
    creeps[2]->hp = 10;

    // All four still walk to the start of the road, so the nearest to that is the furthest along.
    const std::tuple<TargetMode, int, int> cases[] = {{TargetMode::NearestToDestination, 1, 3},
                                                      {TargetMode::NearestToSelf, 1, 3},
                                                      {TargetMode::MostHP, 0, 3},
                                                      {TargetMode::LeastHP, 2, 1}};
    for (const auto& [mode, first, second] : cases) {
        ASSERT_EQ(tower->targeting.targetMode, mode);
        tower->targeting.ClearTarget();
        tower->targeting.ScanForTarget(*tower);
        EXPECT_THAT(tower->targeting.Targets(), ElementsAre(creeps[first].Get(), creeps[second].Get()));
        tower->targeting.CycleTargetMode();
    }
    // The loop has already stepped off LeastHP, so this fifth step is the one that must wrap round
    // to the first mode.
    tower->targeting.CycleTargetMode();
    EXPECT_EQ(tower->targeting.targetMode, TargetMode::NearestToDestination);
}

TEST_F(TurretTest, RescanningFollowsTheCreepThatOvertakes) {
    Open();
    const std::string_view stats = R"("attackRange": 20, "cooldown": 0.2)";
    const auto loyal = Tower({}, stats), fickle = Tower({}, stats, R"("targeting": { "resetTargetOnAttack": true })");
    const auto slow = Creep(R"("hp": 1000, "speed": 1)");
    RunFor(1);
    const auto quick = Creep(R"("hp": 1000, "speed": 4)");
    // By now slow has walked about 2 units and quick about 4. The 1000 hp keep both alive under
    // fire, so a change of target can come only from rescanning.
    RunFor(1);
    EXPECT_EQ(loyal->GetTarget(), slow.Get());
    EXPECT_EQ(fickle->GetTarget(), quick.Get());
}

TEST_F(TurretTest, TheConeLimitsPickingAndAWallAlsoKeeping) {
    Open(fmt::format(R"({}, {{ "name": "Wall", "position": [-1, 0, 0], "components": {{ "HitBox": {{}} }} }})",
                     StraightRoad));
    const auto tower =
        Tower({}, R"("attackRange": 5)", R"("targeting": { "targetingFov": 90, "useLOSTargeting": true })");
    const auto creep = Dummy(Euler(0, 50, 0) * Vec3{0, 0, 2});
    // A cone of 90 degrees reaches 45 to each side, so 50 is refused and 40 is picked. The order
    // matters: the third position lies behind the tower and counts as targeted only because the
    // creep was already held. The fourth puts the wall between them, which ends even a held
    // target.
    const std::pair<Vec3, bool> moves[] = {
        {creep->GetPos(), false}, {Euler(0, 40, 0) * Vec3{0, 0, 2}, true}, {{0, 0, -2}, true}, {{-2, 0, 0}, false}};
    for (const auto& [position, targeted] : moves) {
        creep->Owner().SetPosition(position);
        Step(3);
        EXPECT_EQ(tower->HasTarget(), targeted) << position.x;
    }
}

TEST_F(TurretTest, ATurningTurretFiresOnceItIsAimed) {
    Open();
    const auto tower = Tower({}, R"("attackRange": 5)", R"("aiming":
        { "turretPivot": "#Turret", "barrelPivot": "#Barrel", "snapAiming": false, "aimSpeed": 3 })");
    const auto creep = Dummy({2, 2, 0});
    RunFor(0.5);
    EXPECT_EQ(creep->hp, 1000);
    ASSERT_TRUE(RunUntil([&] { return creep->hp < 1000; }, 2));
    // The creep is level with its height offset, 2 across and 2 up: the turret turns flat to the
    // right while the barrel carries the 45 degrees of pitch.
    EXPECT_LT(Angle(tower->aiming.turretPivot->Forward(), Direction::Right), 5);
    EXPECT_LT(Angle(tower->aiming.barrelPivot->Forward(), Vec3{1, 1, 0}), 5);
}

TEST_F(TurretTest, AVolleyCarriesOneAttackAndStretchesTheCooldown) {
    Open();
    for (const int fires : {1, 2, 3}) {
        const auto tower = Tower({}, R"("cooldown": 0.1)",
                                 fmt::format(R"("animation": {{ "animationAttackDelay": 0.3 }},
            "weapon": {{ "shootPoint": ["#Turret", "#Barrel"], "shootPointSpacing": 0.2, "numOfFireInOneShoot": {} }})",
                                             fires));
        const auto creep = Dummy({1, 0, 0});
        RunFor(10);
        // Two hp lost count as one attack, whatever the number of shots. One shot gives a period
        // of 0.53 s and about 18.9 attacks in 10 s, three give 0.93 s and about 10.8. If each shot
        // carried a full attack, three would come out near 32.
        EXPECT_NEAR((1000 - creep->hp) / 2, 10 / (0.33 + 0.2 * fires), 1) << fires;
        tower->Destroyed();
        creep->Destroyed();
    }
}

TEST_F(TurretTest, NothingStartsOnAGoneTargetEvenWhenTheBattleIsOver) {
    Open();
    const auto tower = Firing(R"("speed": 2)");
    const auto creep = Dummy({4, 0, 0}, "", R"("animation": { "customDestroyedAnimLength": [9, 9] })");
    const Ref<ShootObject> shot = AwaitShot();
    tower->statsList[0].cooldown = 0.1f;
    const auto eager = Tower({}, R"("attackRange": 20, "cooldown": 0.1)");
    RunFor(0.3);

    GameControl::LoseGame();
    creep->Destroyed();
    EXPECT_FALSE(eager->HasTarget());
    RunFor(0.5);
    EXPECT_THAT(eager->targeting.Targets(), ElementsAre());
    // This is the shot launched before the creep died; another launch would raise the count.
    EXPECT_EQ(ShotsInFlight(), 1u);
    ASSERT_TRUE(RunUntil([] { return ShotsInFlight() == 0; }, 5));
    EXPECT_THAT(shot->GetPos(), IsNear(creep->GetPos(), 0.11f));
    EXPECT_EQ(deaths, 1);
}

TEST_F(TurretTest, AVolleyFliesOnToWhereItsTargetWas) {
    Open();
    Tower({}, R"("cooldown": 100)", R"("weapon": { "shootPointSpacing": 0.2, "numOfFireInOneShoot": 2 })");
    const auto creep = Dummy({2, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return creep->hp < 1000; }, 1));
    // The first shot has hit and the second is still to come. The object goes at once, so the end
    // point below is written out instead of read from the creep.
    DestroyNow(creep->Owner());
    const Ref<ShootObject> shot = AwaitShot();
    ASSERT_TRUE(RunUntil([] { return ShotsInFlight() == 0; }, 1));
    EXPECT_THAT(shot->GetPos(), IsNear(Vec3(2, 0, 0), 0.11f));
}

TEST_F(TurretTest, EveryKindOfShotHitsOnTime) {
    Open();
    const std::pair<const char*, double> cases[] = {
        {R"("elevation": 0)", 1},
        {R"("type": "Beam", "lines": ["#"])", 0.5},
        {R"("type": "Effect", "effectDuration": 0.3)", 0.3},
        {R"("type": "Lightning", "lightningRenderers": ["#", "#Second"])", 0.125},
    };
    for (const auto& [shot, seconds] : cases) {
        const auto tower = Firing(shot);
        const auto creep = Dummy({10, 0, 0});
        AwaitShot();
        // Timed from the launch, so the tower's own delay before firing stays out of the 0.04 s
        // tolerance.
        const double launch = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return creep->hp < 1000; }, 2)) << shot;
        EXPECT_NEAR(Time::Now() - launch, seconds, 0.04) << shot;
        tower->Destroyed();
        creep->Destroyed();
    }
}

TEST_F(TurretTest, AProjectileArcsUnlessItsWayIsShort) {
    Open();
    for (const auto& [distance, arc] : {std::pair(10.f, 2.f), std::pair(0.4f, 0.f), std::pair(0.f, 0.f)}) {
        const auto creep = Dummy({distance, 0, 0});
        const auto tower = Firing("");
        float height = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (const auto* shot = Scenes::Find<ShootObject>()) height = std::max(height, shot->GetPos().y);
                return creep->hp < 1000;
            },
            2))
            << distance;
        EXPECT_EQ(height > 0.3f, arc > 0) << distance;
        // An arc of 2 over a distance of 10 gives atan(2 / 10), or 11.31 degrees, negative for
        // upwards. The two short distances must give a flat 0.
        EXPECT_NEAR(tower->weapon.ElevationTo(creep->GetPos()), arc > 0 ? -11.31 : 0, 0.01);
        tower->Destroyed();
        creep->Destroyed();
    }
}

TEST_F(TurretTest, AShotOfNoLengthHasACourse) {
    Open();
    const auto creep = Dummy({});
    ShootObject& shot = Instantiate(*Resources::Load<ShootObject>("Arena/Shot"));
    shot.InitShoot(*creep, creep->Owner());
    // A length of zero invites a division by zero; a NaN would fail here, since it equals nothing.
    EXPECT_EQ(shot.Steer(Time::Now()).distance, 0);
}

TEST_F(TurretTest, ABoltIsBoundedAndGoesWithItsTower) {
    Open();
    const auto tower = Firing(R"("type": "Lightning", "lightningRenderers": ["#"], "arcLength": 0, "timeOfZap": 5)");
    Dummy({10, 0, 0});
    const std::vector<Vec3>& points = AwaitShot().lightningRenderers[0]->points;
    // Pieces of length 0 would never cover the distance, so the number of points has to stop at a
    // bound.
    EXPECT_EQ(points.size(), 64u);
    EXPECT_THAT(points.back(), IsNear(Vec3(9.75f, 0, 0), 0.001f));

    tower->Destroyed();
    // The zap time of 5 s is far from over, so only the loss of the tower can have ended the bolt.
    Step(2);
    EXPECT_EQ(ShotsInFlight(), 0u);
}

} // namespace
