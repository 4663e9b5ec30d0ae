/*
 * Checks how a platform's grid is laid out and how routes over it are found and smoothed. The
 * tests format a tile into cells, mark some with blocks or walls, and compare routes by node ID.
 * IDs run along x first and then z, so a grid of 3 by 2 has 0 1 2 in one row and 3 4 5 in the
 * next. Router settings live on the shared AStar::instance, so a test picks them before it makes
 * the platform it searches.
 */
#include "engine/physics/Collider.hpp"
#include "level_flow/LevelFlowTest.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/routing/AStar.hpp"

using testing::ElementsAre;

namespace {

class RoutingTest : public LevelFlowTest {
protected:
    // The two numbers of scale are the sides of the grid along the tile's own x and z, although
    // the second one goes into the y scale.
    static BuildPlatform& MakePlatform(Vec2 scale, float gridSize = 1, float heading = 0) {
        SceneObject& tile = SceneObject::Create("Tile");
        tile.SetRotation(Euler(0, heading, 0));
        tile.SetLocalScale({scale, 1});
        BuildPlatform& platform = tile.Add<BuildPlatform>();
        platform.Format(gridSize, true);
        return platform;
    }

    static void UseRouter(bool diagonal, Smoothing smoothing = Smoothing::None) {
        AStar::Init();
        AStar::instance->diagonalNeighbour = diagonal;
        AStar::instance->pSmoothing = smoothing;
    }

    // Put on the centre of a cell of size 1, the box reaches 0.4 each way and stays clear of the
    // neighbouring cells.
    static void PlaceBlock(Vec3 position, int layer) {
        SceneObject& block = SceneObject::Create("Block");
        block.SetPosition(position);
        block.SetLayer(layer);
        block.Add<HitBox>().size = Vec3(0.8f);
    }

    static std::vector<int> NodesOf(BuildPlatform& platform, const std::vector<Vec3>& route) {
        std::vector<int> ids;
        for (const Vec3& point : route) ids.push_back(platform.GetNearestNode(point)->ID);
        return ids;
    }
};

TEST_F(RoutingTest, AGridHasTheCellsThatFormattingCounted) {
    EXPECT_EQ(MakePlatform({3.4f, 2.5f}).size, Vec2(3, 2));
    EXPECT_EQ(MakePlatform({0.3f, 0.3f}).GetNodeGraph().size(), 1u);
    // Sizes such as 0.1 have no exact float form, so rows * gridSize divided by gridSize can land
    // just under a whole number. No row may be lost to that.
    for (const float gridSize : {0.1f, 0.3f, 0.7f, 0.9f, 1.1f}) {
        for (int rows = 1; rows < 16; ++rows) {
            EXPECT_EQ(std::ssize(MakePlatform(Vec2(2, rows) * gridSize, gridSize).GetNodeGraph()), 2 * rows);
        }
    }
}

TEST_F(RoutingTest, PointsSnapToTheCellsOfATurnedPlatform) {
    BuildPlatform& platform = MakePlatform({2, 3}, 1, 90);
    // Before the turn node 0 lies at (-0.5, -1); a heading of 90 takes (x, z) to (z, -x), hence
    // (-1, 0.5).
    EXPECT_THAT(platform.GetNode(0).GetPos(), IsAt(-1, 0.5));
    EXPECT_THAT(platform.GetNode(5).GetPos(), IsAt(1, -0.5));
    for (const NodeTD& node : platform.GetNodeGraph()) {
        const Vec3 centre = node.GetPos();
        EXPECT_THAT(platform.GetTilePos(centre + Vec3{0.4f, 0, -0.4f}, 1), IsAt(centre.x, centre.z));
    }
}

TEST_F(RoutingTest, NodesKnowTheirNeighboursAndWhatStandsOnThem) {
    PlaceBlock({-1.5f, 0, -1}, Vorn::GetLayerNoBuild());
    PlaceBlock({1.5f, 0, 1}, Vorn::GetLayerObstacle());
    BuildPlatform& square = MakePlatform({4, 3});
    // A no-build block stops towers but not creeps, while the obstacle on node 11 makes that cell
    // unwalkable.
    EXPECT_TRUE(square.GetNode(0).IsWalkable() && square.GetNode(0).IsBlockedForTower());
    EXPECT_FALSE(square.GetNode(1).IsBlockedForTower());
    EXPECT_EQ(square.GetNearestNode({}, NodeFilter::Unwalkable)->ID, 11);
    EXPECT_EQ(square.GetNode(0).Neighbours().size(), 2u);
    EXPECT_EQ(square.GetNode(5).Neighbours().size(), 4u);
    // The five are 1, 2, 4, 5 and 8; the start itself is not counted.
    EXPECT_EQ(AStar::GetNodeWithinDistance(square.GetNode(0), 2).size(), 5u);

    UseRouter(true);
    EXPECT_EQ(MakePlatform({4, 3}).GetNode(5).Neighbours().size(), 8u);
    EXPECT_EQ(MakePlatform({1, 3}).GetNode(1).Neighbours().size(), 2u);
}

TEST_F(RoutingTest, RoutesGoRoundTowersButOverMines) {
    BuildPlatform& platform = MakePlatform({3, 2});
    EXPECT_THAT(NodesOf(platform, platform.SearchPath(1, 1)), ElementsAre(1));
    EXPECT_THAT(NodesOf(platform, platform.SearchPath(0, 4)), ElementsAre(0, 1, 4)) << "the node opened first wins";

    UnitTower& wall = BuildWall(platform, 1);
    EXPECT_THAT(NodesOf(platform, platform.SearchPath(0, 2)), ElementsAre(0, 3, 4, 5, 2));
    // The third argument is an extra node to treat as a wall. With 1 and 4 both shut, the two
    // halves are cut apart and the route is empty.
    EXPECT_THAT(platform.SearchPath(0, 2, 4), ElementsAre());
    EXPECT_TRUE(platform.GetNode(4).IsWalkable());

    wall.isMine = true;
    // Node 4 is shut beforehand here, so a search that simply reopened its extra wall afterwards
    // would be caught.
    platform.GetNode(4).SetWalkable(false);
    EXPECT_THAT(NodesOf(platform, platform.SearchPath(0, 2, 4)), ElementsAre(0, 1, 2));
    EXPECT_FALSE(platform.GetNode(4).IsWalkable()) << "the search leaves its extra wall as it found it";
}

TEST_F(RoutingTest, ADiagonalStepNeverCutsATowersCorner) {
    UseRouter(true);
    BuildPlatform& platform = MakePlatform({2, 2});
    EXPECT_THAT(NodesOf(platform, platform.SearchPath(0, 3)), ElementsAre(0, 3));
    BuildWall(platform, 1);
    // The straight step from 0 to 3 would brush the corner of the wall on 1, so the route goes by
    // 2.
    EXPECT_THAT(NodesOf(platform, platform.SearchPath(0, 3)), ElementsAre(0, 2, 3));
}

TEST_F(RoutingTest, DiagonalSmoothingStraightensCornersInTheOpen) {
    UseRouter(true, Smoothing::Diagonal);
    BuildPlatform& platform = MakePlatform({4, 4});
    const auto smooth = [&](std::vector<int> ids) {
        std::vector<NodeTD*> nodes;
        for (const int id : ids) nodes.push_back(&platform.GetNode(id));
        return NodesOf(platform, AStar::PathSmoothing(nodes));
    };
    EXPECT_THAT(smooth({0, 1, 5}), ElementsAre(0, 5));
    // The result holds 5 and 10, which the input never visited: corners are cut again and again
    // until the line is straight.
    EXPECT_THAT(smooth({0, 1, 2, 3, 7, 11, 15}), ElementsAre(0, 5, 10, 15));
    BuildWall(platform, 4);
    EXPECT_THAT(smooth({0, 1, 5}), ElementsAre(0, 1, 5));
    // Only the corner at 2 goes. Straightening on to 0, 5, 10 would pass the wall on 4.
    EXPECT_THAT(smooth({0, 1, 2, 6, 10}), ElementsAre(0, 1, 6, 10));
}

TEST_F(RoutingTest, FreeSmoothingTakesStraightLinesThatClearObstacles) {
    UseRouter(false, Smoothing::Free);
    std::vector<Vec3> line{{0, 0, 0}, {3, 0, 0}};
    AStar::ResamplePath(line);
    EXPECT_THAT(line, ElementsAre(IsAt(0, 0), IsAt(1.1, 0), IsAt(2.2, 0), IsAt(3, 0)));

    // From corner to corner of five by five; the diagonal is where x equals z.
    const std::vector<Vec3> open = MakePlatform({5, 5}).SearchPath(0, 24);
    EXPECT_THAT(open.front(), IsAt(-2, -2));
    EXPECT_THAT(open.back(), IsAt(2, 2));
    for (const Vec3& point : open) EXPECT_NEAR(point.x, point.z, 1e-3);

    PlaceBlock({}, Vorn::GetLayerObstacle());
    const std::vector<Vec3> round = MakePlatform({5, 5}).SearchPath(0, 24);
    EXPECT_THAT(round.back(), IsAt(2, 2));
    // The block's corners lie about 0.57 from the centre, so 0.9 asks for a real margin and not
    // just a miss.
    for (const Vec3& point : round) EXPECT_GT(Length(point), 0.9f);
}

} // namespace
