/*
 * Tests how paths link up, measure themselves and react to blocks, and how towers on a platform
 * reroute or shut them. The first tests work on the distances alone and use AddBlockSec to close a
 * path. The later ones put towers on a grid while a creep is walking, and check both the new route
 * and whether CheckForNode would allow one more tower. Lengths are small whole numbers, so the
 * expected distances can be added up by hand.
 */
#include "engine/render/LineRenderer.hpp"
#include "level_flow/LevelFlowTest.hpp"
#include "level_flow/Vorn.hpp"

using testing::ElementsAre;

namespace {

// Three by three cells round the origin: nodes 3, 4 and 5 are the middle row, from west to east.
constexpr const char* Yard = R"({ "name": "Yard", "scale": [3, 3, 1], "components": { "BuildPlatform": {} } },
    { "name": "West", "position": [-4, 0, 0] }, { "name": "East", "position": [4, 0, 0] })";

// Both lists are JSON text, already quoted and separated by commas. An empty next text gives a
// path without a follower.
std::string PathOver(std::string_view name, std::string_view waypoints, std::string_view next = "") {
    return fmt::format(
        R"({{ "name": "{}", "components": {{ "Path": {{ "waypointTList": [{}], "nextPath": [{}] }} }} }})", name,
        waypoints, next);
}

class PathTest : public LevelFlowTest {
protected:
    void Build(std::initializer_list<int> nodes) {
        for (const int node : nodes) BuildWall(Named<BuildPlatform>("Yard"), node);
        // Gives the battle time to work out its routes before the test looks at them.
        Step(2);
    }
};

TEST_F(PathTest, TheShortestOpenRouteIsTaken) {
    LoadBattle(
        {PathThrough("S", {{0, 0}, {3, 0}, {3, 4}}, R"("nextPath": ["#Far", null, "#P", "#Q"], "dynamicOffset": 2)"),
         PathThrough("Far", {{3, 5}, {3, 20}}), PathThrough("P", {{4, 4}, {6, 4}}),
         PathThrough("Q", {{2, 4}, {0, 4}}, R"("loop": true, "nextPath": ["#S"])")});
    Path& start = Named<Path>("S");
    // The start is listed once for each path that follows it; the null entry adds none.
    EXPECT_THAT(Path::GetAllStartingPath(), ElementsAre(&start, &start, &start));
    EXPECT_THAT(Path::GetAllStartingPathOfPath(Named<Path>("Q")), ElementsAre(&start));
    EXPECT_EQ(start.dynamicOffset, 0.45f);
    EXPECT_EQ(start.GetDistance(), 7);
    // S is 3 + 4 = 7 long. P and Q each add a gap of 1 and a length of 2, which makes 10, while
    // Far would make 7 + 1 + 15 = 23.
    EXPECT_EQ(start.GetDistanceToEnd(), 10);

    // The first of equals wins; with every way shut the last choice stands.
    for (const char* name : {"P", "Q", "Far"}) {
        EXPECT_EQ(start.GetNextShortestPath(), &Named<Path>(name));
        // Closes the current best, so the passes go from P to Q, which is equally long, and then
        // to the longer Far.
        Named<Path>(name).AddBlockSec(1);
        Path::UpdateDistToEndOnAllPath();
    }
    // A fresh search finds nothing, while the path keeps Far as its choice. Flying creeps take no
    // notice of blocks and still get P.
    EXPECT_EQ(Path::GetNextShortestPath(start, false), nullptr);
    EXPECT_EQ(start.GetNextShortestPath(), &Named<Path>("Far"));
    EXPECT_EQ(start.GetNextShortestPathFlying(), &Named<Path>("P"));
    EXPECT_FALSE(start.hasValidDestination);
    EXPECT_EQ(start.GetDistanceToEnd(), Infinity);

    // The number has to be the one that the block was added with.
    Named<Path>("P").RemoveBlockSec(1);
    Path::UpdateDistToEndOnAllPath();
    EXPECT_EQ(start.GetDistanceToEnd(), 10) << "one pass is enough, though P comes later in the scene";
}

TEST_F(PathTest, APathFollowsAWaypointThatMoves) {
    LoadBattle({PathThrough("Road", {{0, 0}, {2, 0}})});
    Path& road = Named<Path>("Road");
    // Moves the waypoint's object, not the path. The route goes from (0, 0) to (0, 5) once the
    // distance is updated.
    road.waypointTList[1]->SetPosition({0, 0, 5});
    road.UpdateDistance();
    EXPECT_THAT(road.GetWP(1), ElementsAre(IsAt(0, 5)));
    EXPECT_EQ(road.GetDistance(), 5);
}

TEST_F(PathTest, TheIndicatorFollowsTheShortestBranchAndClosesALoop) {
    LoadBattle(
        {PathThrough("S", {{0, 0}, {1, 0}}, R"("nextPath": ["#Far", "#Ring"])"), PathThrough("Far", {{1, 1}, {1, 9}}),
         PathThrough("Ring", {{2, 0}, {3, 0}}, R"("loop": true)"),
         R"({ "name": "Line", "components": { "LineRenderer": {}, "PathIndicator": { "path": "#S", "rend": "#" } } })"});
    // Reporting a new tower is what prompts the redraw, and the steps give it time to happen.
    const auto redrawn = [&] {
        Vorn::OnNewTower(nullptr);
        Step(3);
        return Named<LineRenderer>("Line").points;
    };
    // Beyond S, Ring is 1 + 1 = 2 away from its end and Far 1 + 8 = 9, so the line takes Ring and
    // goes back to its first point.
    EXPECT_THAT(redrawn(), ElementsAre(IsAt(0, 0), IsAt(1, 0), IsAt(2, 0), IsAt(3, 0), IsAt(2, 0)));
    Named<Path>("Ring").warpToStart = true;
    // A loop that warps has no way back on the ground, so the closing stretch is left out.
    EXPECT_THAT(redrawn(), ElementsAre(IsAt(0, 0), IsAt(1, 0), IsAt(2, 0), IsAt(3, 0)));
    Named<Path>("Ring").AddBlockSec(1);
    Path::UpdateDistToEndOnAllPath();
    EXPECT_THAT(redrawn(), ElementsAre(IsAt(0, 0), IsAt(1, 0), IsAt(1, 1), IsAt(1, 9)));
}

TEST_F(PathTest, ACycleIsAContentErrorThatNamesItsPaths) {
    EXPECT_THAT(
        [&] {
            // Loaded inside the lambda, because the error is thrown during the load itself.
            LoadBattle({PathThrough("Ping", {{0, 0}}, R"("nextPath": ["#Pong"])"),
                        PathThrough("Pong", {{1, 0}}, R"("nextPath": ["#Ping"])")});
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("Ping -> Pong -> Ping")));
}

TEST_F(PathTest, FittingFollowsTheTerrain) {
    LoadBattle({R"({ "name": "Step", "position": [1.1, 0, 0], "components": { "HitBox": {} } })",
                PathThrough("Road", {{0, 0}, {0.9f, 0}}, R"("fitPathToTerrain": true, "fitPath_heightOffset": 0.25)")});
    const Path& road = Named<Path>("Road");
    // Points are put in every 0.25 along the road, and the last stretch is the remaining 0.15.
    EXPECT_THAT(road.GetAllWaypointList(),
                ElementsAre(IsAt(0, 0), IsAt(0.25, 0), IsAt(0.5, 0), IsAt(0.75, 0), IsAt(0.9, 0)));
    EXPECT_EQ(road.GetWP(2).front().y, 0);
    // The box reaches from x 0.6 to 1.6 with its top at 0.5, so the point at 0.75 is raised to 0.5
    // + 0.25. The one at 0.5 lies before the box and stays at 0.
    EXPECT_NEAR(road.GetWP(3).front().y, 0.75f, 1e-3);
    EXPECT_EQ(road.waypointTList.back()->Name(), "wp4");
}

TEST_F(PathTest, TowersRerouteACrossingButMayNotShutTheOnlyWay) {
    LoadBattle({Yard, PathOver("Road", R"("#West", "#Yard", "#East")")});
    BuildPlatform& yard = Named<BuildPlatform>("Yard");
    const Path& road = Named<Path>("Road");
    EXPECT_FLOAT_EQ(road.GetDistanceToEnd(), 8);

    screens.ClickStartButton();
    ASSERT_TRUE(RunUntil([] { return LiveCreeps() > 0 && Creep(0).GetPos().x > -0.4f; }));
    Build({4, 1}); // right in front of the creep
    // Straight across is 3 + 2 + 3 = 8. With the middle and the south shut, the way goes through
    // nodes 3, 6, 7, 8 and 5, which makes 3 + 4 + 3 = 10.
    EXPECT_FLOAT_EQ(road.GetDistanceToEnd(), 10);
    EXPECT_THAT(road.GetWP(1, true), ElementsAre(IsAt(-1, 0), IsAt(1, 0)));
    // Also ends when the creep is gone, so that the check below reports it and not a timeout.
    EXPECT_TRUE(RunUntil([] { return LiveCreeps() == 0 || Creep(0).GetPos().z > 0.9f; }));
    EXPECT_EQ(LiveCreeps(), 1u) << "it walks round";

    // Nodes 3, 5 and 7 are on the one way left and must stay open. Node 0 is a dead end, so a
    // tower there changes nothing.
    for (const auto& [node, allowed] : {std::pair(3, false), {5, false}, {7, false}, {0, true}}) {
        EXPECT_EQ(yard.CheckForNode(node), allowed) << node;
    }
    yard.RemoveTower(4);
    Step(2);
    EXPECT_FLOAT_EQ(road.GetDistanceToEnd(), 8);
}

TEST_F(PathTest, CreepsTurnBackFromAShutCrossingAndTakeTheOtherWay) {
    LoadBattle({Yard, PathThrough("Start", {{-6, 0}, {-5, 0}}, R"("nextPath": ["#Long", "#Short"])"),
                PathThrough("Long", {{-5, 5}, {20, 5}}), PathOver("Short", R"("#West", "#Yard", "#East")")});
    screens.ClickStartButton();
    ASSERT_TRUE(RunUntil([] { return LiveCreeps() > 0 && Creep(0).GetPos().x > -2; }));
    Build({1, 7});
    // Shutting the crossing is allowed here because Long remains, unlike with a single road.
    EXPECT_TRUE(Named<BuildPlatform>("Yard").CheckForNode(4));

    Build({4});
    EXPECT_TRUE(Named<Path>("Short").IsBlocked());
    // The creep was already on Short, before the platform, so it has to walk back to where the
    // paths part.
    EXPECT_TRUE(Creep(0).IsReversing());
    ASSERT_TRUE(RunUntil([] { return LiveCreeps() == 0 || Creep(0).GetPos().z > 4; }));
    EXPECT_EQ(Creep(0).GetPath(), &Named<Path>("Long"));
}

TEST_F(PathTest, ASecondBlockMayNotShutACreepIn) {
    LoadBattle(
        {Yard,
         R"({ "name": "Bridge", "position": [7, 0, 0], "scale": [3, 1, 1], "components": { "BuildPlatform": {} } },
                         { "name": "Goal", "position": [10, 0, 0] })",
         PathThrough("Start", {{-6, 0}, {-5, 0}}, R"("nextPath": ["#Long", "#Short"])"),
         PathThrough("Long", {{-5, 5}, {40, 5}}),
         PathOver("Short", R"("#West", "#Yard", "#East", "#Bridge", "#Goal")")});
    BuildPlatform& bridge = Named<BuildPlatform>("Bridge");
    screens.ClickStartButton();
    // Past the first platform, which ends at 1.5, and before the bridge, which begins at 5.5.
    ASSERT_TRUE(RunUntil([] { return LiveCreeps() > 0 && Creep(0).GetPos().x > 2; }));
    // Allowed while the creep could still go back over the first platform to Long.
    EXPECT_TRUE(bridge.CheckForNode(1));

    Build({1, 4, 7}); // behind the creep
    // With the way back shut too, a tower here would leave the creep nowhere to go.
    EXPECT_FALSE(bridge.CheckForNode(1));
    ASSERT_TRUE(RunUntil([] { return Creep(0).GetPos().x > 8.5f; }));
    // The creep has left the bridge, which ends at 8.5, so the bridge may be shut again.
    EXPECT_TRUE(bridge.CheckForNode(1));
}

TEST_F(PathTest, ABranchingPlatformSendsCreepsToItsBestOpenExit) {
    LoadBattle({Yard, PathOver("Start", R"("#West", "#Yard")", R"("#Eastward", "#Northward")"),
                PathThrough("Eastward", {{3, 0}, {4, 0}}), PathThrough("Northward", {{0, 3}, {0, 9}})});
    BuildPlatform& yard = Named<BuildPlatform>("Yard");
    const Path& start = Named<Path>("Start");
    // Eastward is 2 + 1 = 3 from its exit at node 5, and Northward 2 + 6 = 8 from its own at node
    // 7.
    EXPECT_EQ(start.GetNextShortestPath(), &Named<Path>("Eastward"));
    EXPECT_THAT(start.GetLastWP(1), IsAt(0, 1));
    // Node 3 is the way in for both branches. Node 5 serves only Eastward, so Northward would
    // still be open without it.
    EXPECT_FALSE(yard.CheckForNode(3));
    EXPECT_TRUE(yard.CheckForNode(5));

    screens.ClickStartButton();
    ASSERT_TRUE(RunUntil([] { return LiveCreeps() > 0 && Creep(0).GetPos().x > -0.8f; }));
    Build({5});
    EXPECT_TRUE(Named<Path>("Eastward").IsEntryBlocked(start));
    // Node 7 is now the last open exit and may not be built on.
    EXPECT_FALSE(yard.CheckForNode(7));
    EXPECT_THAT(start.GetAllWaypointList().back(), IsAt(0, 1));
    ASSERT_TRUE(RunUntil([&] {
        // Checked at every poll: the creep must turn north in the middle column and not head for
        // the shut exit first.
        EXPECT_LT(Creep(0).GetPos().x, 0.1f);
        return Creep(0).GetPos().z > 3;
    }));
}

} // namespace
