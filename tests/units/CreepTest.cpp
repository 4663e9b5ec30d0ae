/*
 * Sends creeps along small roads and checks how they walk, pay, fight, support and spawn.
 * PathThrough and OpenCrossing describe the roads, the arena's Creep and Dummy put units on them,
 * and NearestApproach runs the battle while it measures how close a creep comes to a point.
 * Because that call moves time on, the checks after it see the battle as it then stands. The
 * player starts with 10 lives, so the life left also tells how many creeps have arrived.
 */
#include "board/TowerManager.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "units/ArenaTest.hpp"
#include "units/combat/AttackInfo.hpp"
#include "units/resources/RscManager.hpp"
#include "units/widgets/CreepSpriteAnimation.hpp"
#include "units/widgets/UIHealthBar.hpp"

using testing::ElementsAre;

namespace {

// The second coordinate of a point becomes z. Children are named by the length of the text so far,
// which grows with each one and so keeps the names distinct, beginning with P0. The result has no
// brackets, so several roads can be joined with commas for Open.
std::string PathThrough(std::string_view name, std::initializer_list<Vec2> points, std::string_view fields = "") {
    std::string children;
    for (const Vec2& point : points) {
        children += fmt::format(R"({}{{ "name": "P{}", "position": [{}, 0, {}] }})", children.empty() ? "" : ", ",
                                children.size(), point.x, point.y);
    }
    return fmt::format(R"({{ "name": "{}", "components": {{ "Path": {{ {} }} }}, "children": [{}] }})", name, fields,
                       children);
}

class CreepTest : public ArenaTest {
protected:
    // How near the creep comes to a point before it has left the field or the time is up.
    float NearestApproach(Ref<UnitCreep> creep, Vec3 point, double seconds = 20) {
        float nearest = Infinity;
        // Running out of time is as good an end as leaving the field, so the result is dropped.
        std::ignore = RunUntil(
            [&] {
                // The reference can turn null once the creep's object is gone, so it is tested
                // before use. A creep that is gone from the start leaves the answer at Infinity.
                if (!creep || creep->IsGone()) return true;
                nearest = std::min(nearest, Distance(creep->GetPos(), point));
                return false;
            },
            seconds);
        return nearest;
    }

    // A road along x that crosses a platform of three by three cells, centred on (5, 0, 0).
    void OpenCrossing(std::string_view router = "") {
        // The cells lie at x of 4, 5 and 6 and z of -1, 0 and 1. In the road's list the platform
        // is section 2, between B at 1 and C at 3. `router` holds members for the AStar component.
        Open(fmt::format(R"({{ "name": "Router", "components": {{ "AStar": {{ {} }} }} }},
            {{ "name": "A" }}, {{ "name": "B", "position": [2, 0, 0] }}, {{ "name": "C", "position": [10, 0, 0] }},
            {{ "name": "Yard", "position": [5, 0, 0], "scale": [3, 3, 1], "layer": 29, "components": {{ "BuildPlatform": {{}} }} }},
            {{ "name": "Road", "components": {{ "Path": {{ "waypointTList": ["#A", "#B", "#Yard", "#C"] }} }} }})",
                         router));
    }
    // Tower() adds the tower without a platform. It is taken out and added again with the platform
    // and the node nearest to `cell`, so that it stands in the way of the creeps. It has no
    // turret, so it does not shoot at them.
    Ref<UnitTower> Block(Vec3 cell) {
        BuildPlatform& yard = *Scenes::FindObject("Yard")->Get<BuildPlatform>();
        const auto tower = Tower(cell, "", R"("isTurret": false)");
        TowerManager::RemoveTower(*tower);
        TowerManager::AddTower(*tower, &yard, yard.GetNearestNode(cell)->ID);
        return tower;
    }
};

// The lane lies 0.4 to the left of the road: at z 0.4 along x, then at x 3.6 after the turn. The
// corner is given twice, so a section without length must not upset the lane.
TEST_F(CreepTest, KeepsItsLaneRoundACornerAndFacesTheWay) {
    Open(PathThrough("Road", {{0, 0}, {4, 0}, {4, 0}, {4, 4}, {4, 8}}, R"("dynamicOffset": 0.4)"));
    const auto creep = Creep();
    EXPECT_THAT(creep->GetPos(), IsNear(Vec3(0, 0, 0.4f), 0.001f));
    EXPECT_LT(NearestApproach(creep, {3.6f, 0, 4}, 3), 0.05f);
    EXPECT_THAT(creep->Owner().Forward(), IsNear(Direction::Forward, 0.02f));
    // An angle near zero may read as 359 or as 2. Adding 180 before the remainder turns these into
    // 179 and 182, which can be compared with 180.
    EXPECT_NEAR(std::fmod(creep->GetMoveAngle() + 180, 360), 180, 7);
}

// The two lanes cross at (3.6, 0, 0.4), which is 0.4 times the root of two, about 0.57, from the
// corner. A plain offset of 0.4 would miss that point by more than the tolerance.
TEST_F(CreepTest, CutsARightAngleByTheRootOfTwo) {
    Open(PathThrough("Road", {{0, 0}, {4, 0}, {4, 4}}, R"("dynamicOffset": 0.4)"));
    EXPECT_LT(NearestApproach(Creep(), {3.6f, 0, 0.4f}), 0.05f);
}

TEST_F(CreepTest, AKillPaysOnceAndAnEscapeNever) {
    Open();
    const std::int64_t gold = PlayerDataPrefabs::CURRENT_GOLD();
    const std::string_view fields = R"("rscGainOnDestroyed": [7], "lifeLostOnDestination": 2)";
    const auto killed = Creep("", fields), escaping = Creep("", fields);
    killed->ApplyAttack(AttackInfo(50));
    // A second end for the same creep, which must not pay or count again.
    killed->Destroyed();
    EXPECT_THAT(Scenes::Find<Path>()->CreepsOnPath(), ElementsAre(escaping.Get()));

    // A creep loses its path on arrival, and that is how the tests here notice it.
    ASSERT_TRUE(RunUntil([&] { return !escaping->GetPath(); }, 4));
    escaping->Owner().SetActive(true); // as during an animation at the gate
    escaping->ApplyAttack(AttackInfo(50));
    escaping->Destroyed();
    EXPECT_EQ(PlayerDataPrefabs::CURRENT_GOLD(), gold + 7);
    // One death, 10 lives less the 2 of the escape, and 100 of the resource plus the 7 of the
    // kill.
    EXPECT_THAT((std::array{deaths, GameControl::GetLife(), RscManager::GetResourceList()[0]}), ElementsAre(1, 8, 107));
    RunFor(1.1);
    EXPECT_FALSE(killed || escaping);
    EXPECT_TRUE(Scenes::Find<Path>()->CreepsOnPath().empty());
}

// The way back from (3, 3) to the start runs through (1.5, 1.5), which shows that the creep walks
// it. A lap costs a life and the creep goes on.
TEST_F(CreepTest, GoesRoundALoopOrWarpsToItsStart) {
    Open(PathThrough("Road", {{0, 0}, {3, 0}, {3, 3}, {3, 3}}, R"("loop": true)"));
    const auto creep = Creep();
    ASSERT_TRUE(RunUntil([] { return GameControl::GetLife() == 9; }, 3));
    EXPECT_LT(NearestApproach(creep, {1.5f, 0, 1.5f}, 1), 0.05f);

    creep->GetPath()->warpToStart = true;
    ASSERT_TRUE(RunUntil([] { return GameControl::GetLife() == 8; }, 4));
    EXPECT_THAT(creep->GetPos(), IsNear(Vec3(), 0.001f));
    // With the warp a lap is 6 units long instead of about 10.2, so the next life is lost sooner.
    ASSERT_TRUE(RunUntil([] { return GameControl::GetLife() == 7; }, 2.2));
    EXPECT_EQ(Logger::WarningCount(), 0);
}

// Both branches begin where the road ends, one 9 units long and the other 3. The single life lost
// shows that going from one path to the next does not count as an arrival.
TEST_F(CreepTest, TakesTheShorterBranch) {
    Open(PathThrough("Road", {{0, 0}, {2, 0}}, R"("nextPath": ["#Long", "#Short"])") + "," +
         PathThrough("Long", {{2, 0}, {2, 9}}) + "," + PathThrough("Short", {{2, 0}, {2, -3}}));
    EXPECT_LT(NearestApproach(Creep(), {2, 0, -3}), 0.1f);
    EXPECT_EQ(GameControl::GetLife(), 9);
}

TEST_F(CreepTest, WalksRoundATowerBuiltInItsWayWhileAFlierCrosses) {
    OpenCrossing(R"("flyingBypass": true)");
    const auto walker = Creep(R"("speed": 1)");
    ASSERT_TRUE(RunUntil([&] { return walker->GetPos().x > 3; }, 4));
    Block({5, 0, 0});
    // Neighbouring cells are one unit apart, so staying 0.9 away means going round the tower and
    // not across its cell.
    EXPECT_GT(NearestApproach(walker, {5, 0, 0}), 0.9f);
    EXPECT_LT(NearestApproach(Creep("", R"("flying": true)"), {5, 0, 0}), 0.1f);
    EXPECT_EQ(GameControl::GetLife(), 8);
}

TEST_F(CreepTest, SkipsThePointJustReachedWithoutTakingItFromThePath) {
    OpenCrossing();
    Scenes::FindObject("B")->SetPosition({4, 0, 0}); // onto the platform's entry
    EXPECT_LT(NearestApproach(Creep(), {10, 0, 0}), 0.1f);
    // The section still has its three cells. Skipping one must stay the creep's own affair, since
    // other creeps read the same path.
    EXPECT_EQ(Scenes::Find<Path>()->GetWP(2).size(), 3u);
}

// The scene is not opened, so the error has to come while the creep is made, before the road is
// looked up.
TEST_F(CreepTest, WithNoResourceToPayInIsAContentError) {
    WriteContent("DB/RscDB.json", R"({ "type": "Rsc_DB" })");
    EXPECT_THAT([&] { Creep(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("rscGainOnDestroyed")));
}

// The three blocks fill the middle column and shut the platform. At one unit a second the creep is
// back at the start well within the 6 seconds, and the rest of the time shows that it waits there.
TEST_F(CreepTest, WalksBackAndWaitsWhileTheWayIsShut) {
    OpenCrossing();
    const auto creep = Creep(R"("speed": 1)");
    ASSERT_TRUE(RunUntil([&] { return creep->GetPos().x > 2.5f; }, 4));
    Block({5, 0, 1});
    Block({5, 0, -1});
    const auto last = Block({5, 0, 0});
    RunFor(6);
    EXPECT_TRUE(creep->IsReversing());
    EXPECT_THAT(creep->GetPos(), IsNear(Vec3(), 0.06f));

    last->Destroyed();
    EXPECT_LT(NearestApproach(creep, {10, 0, 0}), 0.1f);
    EXPECT_EQ(Logger::WarningCount(), 0);
}

// The two blocks leave (5, 0, 1) as the one open cell in the middle column, so the creep has to
// pass through it both on its way out and on its way back.
TEST_F(CreepTest, NeverWalksThroughATowerOnItsWayBackOrOnwardsAgain) {
    OpenCrossing();
    Block({5, 0, 0});
    Block({5, 0, -1});
    const auto creep = Creep(R"("speed": 1)");
    ASSERT_TRUE(RunUntil([&] { return creep->GetPos().x > 5.4f; }, 9));
    const auto plug = Block({6, 0, 0});
    RunFor(0.1);
    ASSERT_TRUE(creep->IsReversing());

    // A change of routes while it walks back, then the way opens while it is still on the platform.
    creep->ForceAltPath();
    EXPECT_LT(NearestApproach(creep, {4, 0, 1}, 1.8), 0.06f);
    plug->Destroyed();
    // Measured from the moment the way opens again, while the creep is still among the towers.
    EXPECT_GT(NearestApproach(creep, {5, 0, 0}), 0.9f);
    EXPECT_EQ(GameControl::GetLife(), 9);
}

// The spare tower is there to be removed later. That changes the platform's routes while the
// middle column stays shut, and a creep already sent back must keep its waypoint 1 and not be
// turned once more.
TEST_F(CreepTest, AShutWayTurnsNoFlierAndNobodyTwice) {
    OpenCrossing(R"("flyingBypass": true)");
    const auto spare = Block({6, 0, 1});
    const auto walker = Creep(R"("speed": 1)"), flier = Creep(R"("speed": 1)", R"("flying": true)");
    ASSERT_TRUE(RunUntil([&] { return walker->GetPos().x > 3.5f; }, 4));
    for (const float z : {1, -1, 0}) Block({5, 0, z});
    Step(3);
    EXPECT_FALSE(flier->IsReversing());
    ASSERT_EQ(walker->GetWPIdx(), 1);
    spare->Destroyed();
    Step(3);
    EXPECT_EQ(walker->GetWPIdx(), 1);
}

// The platform has a single cell here, and the block fills it, so section 1 of "Over" is empty.
// The creep has to pass over it and still reach the end, and the tolerance of 0.3 leaves room for
// the lane's offset of 0.2.
TEST_F(CreepTest, ASectionThatIsMissingOrShutHasNoPoint) {
    Open(fmt::format(R"({}, {{ "name": "A" }}, {{ "name": "C", "position": [10, 0, 0] }},
        {{ "name": "Yard", "position": [5, 0, 0], "components": {{ "BuildPlatform": {{}} }} }},
        {{ "name": "Over", "components": {{ "Path": {{ "waypointTList": ["#A", "#Yard", "#C"], "dynamicOffset": 0.2 }} }} }})",
                     PathThrough("Road", {{-1, 0}}, R"("nextPath": ["#Over"], "dynamicOffset": 0.2)")));
    Block({5, 0, 0});
    Step(2);
    ASSERT_THAT(Scenes::FindObject("Over")->Get<Path>()->GetWP(1), ElementsAre());
    EXPECT_LT(NearestApproach(Creep(), {10, 0, 0}), 0.3f);
    EXPECT_EQ(Logger::WarningCount(), 0);
}

TEST_F(CreepTest, StopsToShootThenRestsAndWalksOn) {
    Open();
    const auto tower = Tower({3, 0, 1}, R"("hp": 100)", R"("isTurret": false)");
    const auto creep = Creep(R"("speed": 1, "cooldown": 0.5)", R"("isTurret": true, "stopToAttack": true,
        "aiming": { "turretPivot": "#Turret" })");
    ASSERT_TRUE(RunUntil([&] { return tower->hp < 100; }, 3));
    const Vec3 stop = creep->GetPos();
    // Long enough to show the creep standing still after its first hit, with the turret turned
    // away from its rest position.
    RunFor(1.3);
    EXPECT_EQ(creep->GetPos(), stop);
    EXPECT_GT(Angle(creep->aiming.turretPivot->LocalRotation(), Quat()), 20);
    RunFor(2);
    // The tower has lost 6 in total by the time the creep is on its way again, and the turret has
    // swung back.
    EXPECT_EQ(tower->hp, 94);
    EXPECT_GT(creep->GetPos().x, stop.x + 1.5f);
    EXPECT_LT(Angle(creep->aiming.turretPivot->LocalRotation(), Quat()), 1);
}

TEST_F(CreepTest, PulsesOnTowersAndBuffsItsNeighbours) {
    Open();
    const auto tower = Tower({0, 0, 1}, R"("hp": 100)", R"("isTurret": false)");
    Dummy({}, "", R"("isAOE": true)");
    const auto supporter = Dummy({}, R"("effectOnHitIDList_Support": [3, 4])", R"("isSupport": true)");
    const auto staying = Dummy({2.1f, 0, 0}), leaving = Dummy({1, 0, 0});
    // Each call lets 1.2 seconds pass before it counts, time enough for a pulse or for an effect
    // to run out.
    const auto effects = [&] {
        RunFor(1.2);
        return std::array{staying->effects.List().size(), leaving->effects.List().size()};
    };
    EXPECT_THAT(effects(), ElementsAre(2, 2));
    EXPECT_EQ(tower->hp, 98);
    leaving->Owner().SetPosition({5, 0, 0});
    EXPECT_THAT(effects(), ElementsAre(2, 0));
    supporter->Destroyed();
    EXPECT_THAT(effects(), ElementsAre(0, 0));
}

TEST_F(CreepTest, AtTheGateItGoesOnWithItsFunctionsUntilItIsPutAway) {
    Open();
    const auto tower = Tower({10, 0, 1}, R"("hp": 100)", R"("isTurret": false)");
    const auto neighbour = Dummy({10, 0, -1});
    // At a speed of 20 it covers the road's 10 units in half a second, so it is at the gate before
    // the limit of 0.9.
    const auto creep = Creep(R"("speed": 20, "effectOnHitIDList_Support": [3])", R"("isAOE": true, "isSupport": true)");
    ASSERT_TRUE(RunUntil([&] { return !creep->GetPath(); }, 0.9));
    creep->Owner().SetActive(true); // as during an animation at the gate
    RunFor(0.7);
    EXPECT_LT(tower->hp, 100);
    EXPECT_FALSE(neighbour->effects.IsEmpty());
    // Putting the creep away must also take its support from the neighbour, within two frames.
    creep->Owner().SetActive(false);
    Step(2);
    EXPECT_TRUE(neighbour->effects.IsEmpty());
}

// In 2 seconds a cooldown of 1.5 allows one spawned child. Its mulHP of -1 keeps the 3 hit points
// of its own content. The two from the parent's end get half of the parent's values: 20 of 40 hit
// points, a speed of 1 from 2, and 2 from a gain of 5.
TEST_F(CreepTest, SpawnsChildrenThatGoOnFromItsPlace) {
    Open();
    WriteContent("Arena/Child.json", R"({ "components": { "UnitCreep": { "statsList": [{ "hp": 3 }] } } })");
    const auto parent =
        Creep(R"("hp": 40, "speed": 2, "cooldown": 1.5)", R"("rscGainOnDestroyed": [5], "isSpawner": true,
        "spawnerPrefab": "Arena/Child", "spawnerOverride": { "mulHP": -1 }, "spawnOnDestroyed": "Arena/Child", "sodCount": 2)");
    RunFor(2);
    const Vec3 grave = parent->GetPos();
    parent->Destroyed();

    const std::vector<Ref<UnitCreep>> children = SpawnManager::GetCreepList();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_THAT((std::array{children[0]->hp, children[1]->hp, children[2]->hp}), ElementsAre(3, 20, 20));
    EXPECT_EQ(children[1]->GetSpeed(), 1);
    EXPECT_THAT(children[1]->rscGainOnDestroyed, ElementsAre(2));
    EXPECT_THAT(children[1]->GetPos(), IsNear(grave, 0.5f));
    // Three children arrive and cost a life each, 10 to 7.
    EXPECT_TRUE(RunUntil([] { return GameControl::GetLife() == 7; }, 8));
}

// The first children get shares of their parent and are hurt, so they carry foreign values and a
// visible bar when they end. The second round asks for the child's own values with -1, and nothing
// of the first may show.
TEST_F(CreepTest, AChildFromThePoolKeepsNothingOfItsLastLife) {
    Open();
    const auto childrenOf = [this](std::string_view shares) {
        Creep(R"("hp": 400, "sh": 8)", fmt::format(R"("rscGainOnDestroyed": [50], "spawnOnDestroyed": "Creeps/Common0",
            "sodCount": 2, "sodOverride": {{ {} }})",
                                                   shares))
            ->Destroyed();
        return SpawnManager::GetCreepList();
    };
    const std::vector<Ref<UnitCreep>> first = childrenOf("");
    for (const Ref<UnitCreep>& child : first) {
        child->ApplyAttack(AttackInfo(20));
        child->Destroyed(); // with its bar showing
    }
    // Time for the ended children to go back to the pool before new ones are wanted.
    RunFor(2);

    const UnitCreep& original = *Resources::Load<UnitCreep>("Creeps/Common0");
    UnitCreep& child = *childrenOf(R"("mulHP": -1, "mulSH": -1, "mulSpd": -1, "mulRsc": -1)").at(0);
    // Proves that the object really is a reused one. With a new object the checks below would say
    // nothing about the pool.
    ASSERT_EQ(first[0], &child);
    EXPECT_THAT((std::array{child.hp, child.sh, child.GetSpeed()}),
                ElementsAre(original.GetFullHP(), 0, original.GetSpeed()));
    EXPECT_EQ(child.rscGainOnDestroyed, original.rscGainOnDestroyed);
    EXPECT_FALSE(child.GetHealthBar()->hpBarObj->IsActive());
}

// 22.5 degrees still belongs to north and 23 to north-east, while 350 comes round to north again.
// Addresses are compared, since lists with the same contents could not be told apart by value.
TEST_F(CreepTest, FlatCreepsShowTheSpritesOfTheirDirection) {
    const CreepSpriteAnimation sprites;
    const std::pair<float, const CreepSpriteAnimation::Sprites*> cases[] = {
        {0, &sprites.spriteList_N},   {22.5f, &sprites.spriteList_N}, {23, &sprites.spriteList_NE},
        {180, &sprites.spriteList_S}, {300, &sprites.spriteList_NW},  {350, &sprites.spriteList_N}};
    for (const auto& [angle, list] : cases) EXPECT_EQ(&sprites.SpritesFor(angle), list) << angle;
}

} // namespace
