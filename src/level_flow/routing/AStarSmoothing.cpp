/*
 * Shortens a found route in one of two ways. Free smoothing works on points and asks the physics
 * scene for clear lines, while diagonal smoothing works on nodes and trusts their state. Both keep
 * the first and last point and the order in which the route came in.
 */
#include <array>

#include "board/TowerManager.hpp"
#include "engine/physics/Physics.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/routing/AStar.hpp"

namespace {

// A creep fits along the line: a little more than a cell's width is free of towers and obstacles.
bool IsClear(Vec3 from, Vec3 to) {
    constexpr LayerMask Solid = MaskOf(Vorn::GetLayerTower(), Vorn::GetLayerObstacle());
    // The outer lines run 0.52 grid sizes to either side: with a grid size of 2, the strip is 2.08
    // wide.
    const Vec3 side = glm::cross(Normalized(to - from), Direction::Up) * (TowerManager::GetGridSize() * 0.52f);
    return std::ranges::none_of(std::array{Vec3{}, side, -side}, [&](Vec3 shift) {
        return Physics::CastLine(from + shift, to + shift, Solid).has_value();
    });
}

void TakeShortcuts(std::vector<Vec3>& path) {
    for (auto from = path.begin(); path.end() - from > 2; ++from) {
        const auto firstHidden = std::find_if_not(from + 2, path.end(), [&](Vec3 to) { return IsClear(*from, to); });
        // The last point seen before the first hidden one stays. From A in A B C D E, with C and D
        // clear and E hidden, B and C go.
        path.erase(from + 1, firstHidden - 1);
    }
}

bool IsExactDiagonal(Vec3 offset) {
    constexpr float Tolerance = 1e-3f;
    return std::abs(offset.x) > Tolerance && std::abs(std::abs(offset.x) - std::abs(offset.z)) < Tolerance;
}

// Both cells beside the diagonal step are free.
bool CanCutCorner(const NodeTD& from, const NodeTD& to) {
    int shared = 0;
    for (const NodeTD::Neighbour& neighbour : from.Neighbours()) {
        if (std::ranges::count(to.Neighbours(), neighbour.node, &NodeTD::Neighbour::node) == 0) continue;
        if (!neighbour.node->IsWalkable() || neighbour.node->IsOccupied()) return false;
        ++shared;
    }
    // A single diagonal step shares two corner cells. Nodes two diagonal steps apart share only
    // the one between them, which stays in the route.
    return shared >= 2;
}

bool IsInTheOpen(const NodeTD& node) {
    // none_of accepts an empty list, so a node without links has to be ruled out separately.
    return !node.IsBlocked() && !node.Neighbours().empty() &&
           std::ranges::none_of(node.Neighbours(), &NodeTD::IsBlocked, &NodeTD::Neighbour::node);
}

// The nodes strictly between the two on their diagonal, if the whole way is in the open.
std::optional<std::vector<NodeTD*>> WalkDiagonal(const NodeTD& from, const NodeTD& to) {
    const Vec3 direction = to.GetPos() - from.GetPos();
    std::vector<NodeTD*> between;
    for (NodeTD* node = from.GetDiagonalNode(direction); node && IsInTheOpen(*node);
         node = node->GetDiagonalNode(direction)) {
        // An empty list is a success, unlike nullopt: `to` is then the very next diagonal node.
        if (node == &to) return between;
        between.push_back(node);
    }
    return std::nullopt;
}

} // namespace

std::vector<Vec3> AStar::PathSmoothingFree(std::vector<Vec3> path) {
    for (int pass = 0; pass < 2; ++pass) {
        TakeShortcuts(path);
        ResamplePath(path);
        // The second reversal restores the original order.
        std::ranges::reverse(path);
    }
    return path;
}

void AStar::ResamplePath(std::vector<Vec3>& path) {
    const float step = TowerManager::GetGridSize() * StraightReach;
    for (auto from = path.begin(); path.end() - from > 1; ++from) {
        const Vec3 segment = from[1] - from[0];
        // insert may move the storage, so `from` is taken from its result; the loop then goes on
        // from the new point. With a grid size of 1, a segment of 3 gets points at 1.1 and 2.2.
        if (Length(segment) >= step) from = path.insert(from + 1, *from + Normalized(segment) * step) - 1;
    }
}

std::vector<Vec3> AStar::PathSmoothing(std::vector<NodeTD*> nodes) {
    for (auto from = nodes.begin(); nodes.end() - from > 2; ++from) {
        const auto to = std::find_if(from + 2, nodes.end(), [&](const NodeTD* node) {
            return IsExactDiagonal(node->GetPos() - (*from)->GetPos());
        });
        if (to == nodes.end()) continue;
        if (to == from + 2) {
            if (CanCutCorner(**from, **to)) nodes.erase(from + 1);
        } else if (const auto between = WalkDiagonal(**from, **to)) {
            // erase returns the place of `to`, and stepping back from the first inserted node
            // leads to `from` again.
            from = nodes.insert(nodes.erase(from + 1, to), between->begin(), between->end()) - 1;
        }
    }
    std::vector<Vec3> points;
    points.reserve(nodes.size());
    for (const NodeTD* node : nodes) points.push_back(node->GetPos());
    return points;
}
