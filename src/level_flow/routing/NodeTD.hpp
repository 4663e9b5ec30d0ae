#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class UnitTower;

enum class ListStateTD { Unassigned, Open, Close };

// One cell of a platform's grid. Nodes point at their neighbours, so a grid can be moved but not copied.
class NodeTD {
public:
    struct Neighbour {
        NodeTD* node = nullptr;
        float cost = 0;
    };

    NodeTD(int id, Vec3 position) : ID(id), pos(position) {}
    NodeTD(NodeTD&&) = default;
    NodeTD& operator=(NodeTD&&) = default;

    Vec3 GetPos() const { return pos; }

    UnitTower* GetTower() const { return occupiedTower.Get(); }
    void SetTower(UnitTower& tower);
    void ClearTower() { occupiedTower = nullptr; }
    bool IsOccupied() const { return GetTower() != nullptr; }

    bool IsWalkable() const { return walkable; }
    void SetWalkable(bool flag) { walkable = flag; }
    bool IsBlockedForTower() const { return !walkable || blockedForTower; }
    void SetBlockedForTower(bool flag) { blockedForTower = flag; }
    // Creeps cannot pass. They do walk over mines.
    bool IsBlocked() const;

    std::span<const Neighbour> Neighbours() const { return neighbours; }
    void SetNeighbour(std::vector<Neighbour> connected) { neighbours = std::move(connected); }
    // The node one diagonal step away, or null.
    NodeTD* GetDiagonalNode(Vec3 direction) const;

    // Scores the way through this node for each neighbour that is not closed.
    void ProcessNeighbour(const NodeTD& target);
    float ScoreF() const { return scoreG + scoreH; }

    int ID; // row * columns + column

    // The state of the search under way.
    ListStateTD listState = ListStateTD::Unassigned;
    NodeTD* parent = nullptr;
    float scoreG = 0;
    float scoreH = 0;

private:
    Vec3 pos;
    std::vector<Neighbour> neighbours;
    Ref<UnitTower> occupiedTower;
    bool walkable = true;
    bool blockedForTower = false;
};

using NodeGraph = std::vector<NodeTD>;

// Which nodes a search for the nearest considers.
enum class NodeFilter { All, Walkable, Unwalkable };
