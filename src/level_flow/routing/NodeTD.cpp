/*
 * Holds the state of one grid cell and does the scoring step of the route search on its
 * neighbours.
 */
#include "level_flow/routing/NodeTD.hpp"

#include "board/TowerManager.hpp"
#include "engine/core/Log.hpp"
#include "level_flow/routing/AStar.hpp"
#include "units/UnitTower.hpp"

void NodeTD::SetTower(UnitTower& tower) {
    if (IsOccupied()) LogWarning("Node has been occupied!");
    occupiedTower = tower;
}

bool NodeTD::IsBlocked() const {
    // A tower whose IsMine is true does not stop creeps.
    return !walkable || (occupiedTower && !occupiedTower->IsMine());
}

NodeTD* NodeTD::GetDiagonalNode(Vec3 direction) const {
    const Vec3 wanted = Normalized(direction);
    const float reach = TowerManager::GetGridSize() * AStar::DiagonalReach;
    for (const Neighbour& beside : neighbours) {
        // Two hops find the diagonal cell even without diagonal links; the reach of 1.5 grid sizes
        // shuts out cells two steps straight ahead.
        for (const Neighbour& beyond : beside.node->neighbours) {
            const Vec3 step = beyond.node->pos - pos;
            if (Length(step) < reach && SqrLength(Normalized(step) - wanted) < 1e-6f) return beyond.node;
        }
    }
    return nullptr;
}

void NodeTD::ProcessNeighbour(const NodeTD& target) {
    for (const auto& [next, cost] : neighbours) {
        if (next->IsBlocked() || next->listState == ListStateTD::Close) continue;
        const float penalty = AStar::IsDiagonallyBlocked(*this, *next) ? 2 * TowerManager::GetGridSize() : 0;
        const float score = penalty + scoreG + cost;
        if (next->listState == ListStateTD::Unassigned) {
            // Set on the first visit alone; later visits can only lower scoreG and change the
            // parent.
            next->scoreH = penalty + Distance(next->pos, target.pos);
        } else if (score >= next->scoreG) {
            continue;
        }
        next->scoreG = score;
        next->parent = this;
    }
}
