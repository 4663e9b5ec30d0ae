/*
 * Turns a platform tile into a graph of linked nodes and searches that graph for the shortest way
 * between two of them. Search runs FindRoute, which leaves scores, parents and list states in the
 * nodes themselves, then has PointsOf turn the chain of parents into points, smoothed if the
 * settings ask for it. Since this state lives in the shared graph, searches on one graph must not
 * overlap, and each has to end with ResetGraph. The parents lead from the end back to the start,
 * so the points are reversed last.
 */
#include "level_flow/routing/AStar.hpp"

#include "board/TowerManager.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Scenes.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/routing/BuildPlatform.hpp"

namespace {

// The open nodes, in slots that are reused oldest first. The lowest slot wins a tie, which decides between routes of
// equal length. There is room for the whole grid, so a search never resizes it.
class OpenList {
public:
    // A node is opened at most once in a search, because only unassigned ones are added, so
    // nodeCount bounds the slots.
    explicit OpenList(std::size_t nodeCount) {
        slots.reserve(nodeCount);
        freed.reserve(nodeCount);
    }

    void Add(NodeTD& node) {
        node.listState = ListStateTD::Open;
        // freed is never shortened; reused marks how far it has been used up. If slot 2 and then
        // slot 0 were emptied, the next two nodes go to 2 and 0, and a third is appended.
        if (reused < freed.size()) {
            slots[freed[reused++]] = &node;
        } else {
            slots.push_back(&node);
        }
    }

    NodeTD* TakeBest() {
        // Emptied slots stay behind as null and are skipped. Null as the result means that nothing
        // is left to explore, which ends the search without a route.
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] && (!best || slots[i]->ScoreF() < slots[*best]->ScoreF())) best = i;
        }
        if (!best) return nullptr;
        freed.push_back(*best);
        return std::exchange(slots[*best], nullptr);
    }

private:
    std::vector<NodeTD*> slots;
    std::vector<std::size_t> freed;
    std::size_t reused = 0;
};

// From `end` back to `start`; empty when there is no route.
std::vector<NodeTD*> FindRoute(NodeTD& start, NodeTD& end, std::size_t nodeCount) {
    OpenList open(nodeCount);
    start.scoreG = 0;
    NodeTD* current = &start;
    while (current && current != &end) {
        current->listState = ListStateTD::Close;
        // Scoring comes before Add, because ProcessNeighbour takes an unassigned node as a first
        // visit and only then sets its scoreH.
        current->ProcessNeighbour(end);
        for (const NodeTD::Neighbour& neighbour : current->Neighbours()) {
            NodeTD& next = *neighbour.node;
            if (next.listState != ListStateTD::Unassigned || next.IsBlocked()) continue;
            // A neighbour that could only be reached by cutting a corner stays unassigned, so the
            // next node to reach it scores it afresh.
            if (!AStar::IsDiagonallyBlocked(*current, next)) open.Add(next);
        }
        current = open.TakeBest();
    }
    std::vector<NodeTD*> route;
    // The start is closed first and so never gets a parent, which ends the chain. If the start is
    // also the end, the route is that single node.
    for (; current; current = current->parent) route.push_back(current);
    return route;
}

std::vector<Vec3> PointsOf(const std::vector<NodeTD*>& route, bool smoothing) {
    if (smoothing && AStar::EnableDiagonalSmoothing() && AStar::EnableDiagonal()) return AStar::PathSmoothing(route);
    std::vector<Vec3> points;
    points.reserve(route.size());
    for (const NodeTD* node : route) points.push_back(node->GetPos());
    return smoothing && AStar::EnableFreeSmoothing() ? AStar::PathSmoothingFree(std::move(points)) : points;
}

// The margin keeps a row that single precision would lose: 2.7 / 0.9 is just below 3.
int CellsAlong(float length, float gridSize) {
    return static_cast<int>(length / gridSize + 1e-3f);
}

void MarkObstacles(NodeTD& node, float gridSize) {
    constexpr LayerMask NoBuild = MaskOf(Vorn::GetLayerNoBuild());
    constexpr LayerMask Passable =
        MaskOf(Vorn::GetLayerPlatform(), Vorn::GetLayerTower(), Vorn::GetLayerTerrain()) | NoBuild;
    // Slightly less than half a cell, so that a collider in the next cell does not count: a grid
    // size of 2 gives 0.9 where the edge is 1 away.
    const float radius = gridSize * 0.45f;
    node.SetWalkable(Physics::CollidersInSphere(node.GetPos(), radius, ~Passable).empty());
    // A no-build collider keeps towers off but lets creeps through, as the mask above counts it as
    // passable.
    node.SetBlockedForTower(!Physics::CollidersInSphere(node.GetPos(), radius, NoBuild).empty());
}

void Connect(NodeTD& node, NodeGraph& graph, int columns, int rows, float reach) {
    // With 5 columns, ID 7 is row 1, column 2. Clamping rows and columns separately keeps a border
    // cell from linking to the far side of the grid.
    const int ownRow = node.ID / columns;
    const int ownColumn = node.ID % columns;
    std::vector<NodeTD::Neighbour> neighbours;
    for (int row = std::max(ownRow - 1, 0); row <= std::min(ownRow + 1, rows - 1); ++row) {
        for (int column = std::max(ownColumn - 1, 0); column <= std::min(ownColumn + 1, columns - 1); ++column) {
            const int id = row * columns + column;
            NodeTD& other = graph[static_cast<std::size_t>(id)];
            const float distance = AStar::GetHorizontalDistance(node.GetPos(), other.GetPos());
            // Unwalkable neighbours are linked as well, since IsDiagonallyBlocked has to find
            // blocked corners among them.
            if (&other != &node && distance < reach) neighbours.push_back({&other, distance});
        }
    }
    node.SetNeighbour(std::move(neighbours));
}

} // namespace

void AStar::OnCreated() {
    if (!instance) instance = this;
}

void AStar::Init() {
    // A router already in the scene comes before a new default, so its settings are the ones used.
    if (!instance) instance = Scenes::Find<AStar>();
    if (!instance) instance = SceneObject::Create("AStar").Add<AStar>();
}

NodeGraph AStar::GenerateNode(const BuildPlatform& platform, float gridSize, float heightOffset) {
    // The scene's router decides which nodes connect, also when it wakes after the platform.
    if (!instance) instance = Scenes::Find<AStar>();

    const SceneObject& tile = platform.Owner();
    const int columns = CellsAlong(tile.LocalScale().x, gridSize);
    const int rows = CellsAlong(tile.LocalScale().y, gridSize);
    const Vec3 corner = tile.TransformPoint({-0.5f, -0.5f, 0});

    NodeGraph graph;
    for (int id = 0; id < rows * columns; ++id) {
        // The cell's centre, measured from the corner: with 5 columns and a grid size of 2, ID 7
        // lies at 5, 3.
        const Vec2 cell = (Vec2(id % columns, id / columns) + 0.5f) * gridSize;
        MarkObstacles(graph.emplace_back(id, corner + tile.Rotation() * Vec3{cell, -heightOffset}), gridSize);
    }
    const float reach = gridSize * (EnableDiagonal() ? DiagonalReach : StraightReach);
    // Links point to nodes with higher IDs too, so the whole graph must exist first. Unwalkable
    // nodes get no links of their own.
    for (NodeTD& node : graph) {
        if (node.IsWalkable()) Connect(node, graph, columns, rows, reach);
    }
    return graph;
}

NodeTD* AStar::GetNearestNode(Vec3 point, NodeGraph& graph, NodeFilter filter) {
    NodeTD* nearest = nullptr;
    for (NodeTD& node : graph) {
        // Towers play no part here; a walkable node with a tower on it still passes as walkable.
        if (filter != NodeFilter::All && node.IsWalkable() != (filter == NodeFilter::Walkable)) continue;
        if (!nearest || Distance(point, node.GetPos()) < Distance(point, nearest->GetPos())) nearest = &node;
    }
    return nearest;
}

std::vector<NodeTD*> AStar::GetNodeWithinDistance(NodeTD& origin, int steps) {
    std::vector<NodeTD*> reached{&origin};
    std::size_t next = 0;
    for (int step = 0; step < steps; ++step) {
        // ringEnd is fixed before the vector grows, so each step expands just the previous ring.
        // On open ground with straight links, two steps reach 4 + 8 = 12 nodes.
        for (const std::size_t ringEnd = reached.size(); next < ringEnd; ++next) {
            for (const NodeTD::Neighbour& neighbour : reached[next]->Neighbours()) {
                if (std::ranges::count(reached, neighbour.node) == 0) reached.push_back(neighbour.node);
            }
        }
    }
    reached.erase(reached.begin());
    return reached;
}

std::vector<Vec3> AStar::Search(NodeTD& start, NodeTD& end, NodeGraph& graph, NodeTD* block, bool smoothing) {
    Init();
    if (start.IsBlocked()) return {};

    // A node that was unwalkable before is left alone, or the restore below would open it.
    const bool blocking = block && block->IsWalkable();
    if (blocking) block->SetWalkable(false);
    // Diagonal smoothing reads the state of the nodes, so it has to run while the block is still
    // in place.
    std::vector<Vec3> points = PointsOf(FindRoute(start, end, graph.size()), smoothing);
    if (blocking) block->SetWalkable(true);
    ResetGraph(graph);

    std::ranges::reverse(points);
    return points;
}

void AStar::ResetGraph(NodeGraph& graph) {
    // Scores may stay, since the first visit of the next search overwrites them.
    for (NodeTD& node : graph) {
        node.listState = ListStateTD::Unassigned;
        node.parent = nullptr;
    }
}

bool AStar::IsDiagonallyBlocked(const NodeTD& from, const NodeTD& to) {
    const float straight = TowerManager::GetGridSize() * StraightReach;
    if (!EnableDiagonal() || Distance(from.GetPos(), to.GetPos()) < straight) return false;
    // The corners are the neighbours of `from` that lie a straight step from `to`. From (0, 0) to
    // (1, 1) these are (1, 0) and (0, 1), and one blocked corner is enough.
    return std::ranges::any_of(from.Neighbours(), [&](const NodeTD::Neighbour& corner) {
        return corner.node != &to && Distance(corner.node->GetPos(), to.GetPos()) < straight &&
               corner.node->IsBlocked();
    });
}

float AStar::GetHorizontalDistance(Vec3 a, Vec3 b) {
    return Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}
