#pragma once

#include <vector>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"
#include "level_flow/routing/NodeTD.hpp"

class BuildPlatform;

enum class Smoothing { None, Diagonal, Free };
ENUM_NAMES(Smoothing, None, Diagonal, Free)

// Lays out platform grids and finds routes over them. The component holds the scene's settings; the first search
// in a scene without one adds a default.
class AStar final : public Component {
public:
    static inline auto& instance = ProcessWide<Ref<AStar>>();

    // Nodes nearer than this many grid sizes share an edge, or at least a corner.
    static constexpr float StraightReach = 1.1f;
    static constexpr float DiagonalReach = 1.5f;

    static void Init();
    static bool EnableFlyingBypass() { return !instance || instance->flyingBypass; }
    static bool EnableDiagonal() { return instance && instance->diagonalNeighbour; }
    static bool EnableSmoothing() { return instance && instance->pSmoothing != Smoothing::None; }
    static bool EnableDiagonalSmoothing() { return instance && instance->pSmoothing == Smoothing::Diagonal; }
    static bool EnableFreeSmoothing() { return instance && instance->pSmoothing == Smoothing::Free; }

    static NodeGraph GenerateNode(const BuildPlatform& platform, float gridSize, float heightOffset = 0);
    // The lowest index wins a tie. Null when no node qualifies.
    static NodeTD* GetNearestNode(Vec3 point, NodeGraph& graph, NodeFilter filter = NodeFilter::All);
    // The nodes that at most `steps` moves from neighbour to neighbour reach, nearest first, without `origin`.
    static std::vector<NodeTD*> GetNodeWithinDistance(NodeTD& origin, int steps);

    // The points from `start` to `end`, or none when there is no route. `block` counts as a wall for this search.
    static std::vector<Vec3> Search(NodeTD& start, NodeTD& end, NodeGraph& graph, NodeTD* block = nullptr,
                                    bool smoothing = true);
    static void ResetGraph(NodeGraph& graph);
    // A diagonal step would cut the corner of a blocked node.
    static bool IsDiagonallyBlocked(const NodeTD& from, const NodeTD& to);
    static float GetHorizontalDistance(Vec3 a, Vec3 b);

    // Straight shortcuts through open ground, sought once in each direction.
    static std::vector<Vec3> PathSmoothingFree(std::vector<Vec3> path);
    // Diagonal shortcuts on the grid.
    static std::vector<Vec3> PathSmoothing(std::vector<NodeTD*> nodes);
    // Adds points until no two are much more than a grid size apart.
    static void ResamplePath(std::vector<Vec3>& path);

    void OnCreated() override;

    bool flyingBypass = false; // flying creeps ignore blocks
    bool diagonalNeighbour = false;
    Smoothing pSmoothing = Smoothing::None;

    FIELDS(AStar, Component, flyingBypass, diagonalNeighbour, pSmoothing)
};
