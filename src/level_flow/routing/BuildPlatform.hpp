#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "level_flow/routing/NodeTD.hpp"

class Path;

// A flat tile that towers stand on, cut into square cells. It is the unit square of its object's x and y, turned to
// lie on the ground. Where a path crosses it, creeps walk round its towers.
class BuildPlatform final : public Component {
public:
    // Lays the tile flat, rounds it to whole cells and builds its grid. Only the first call does anything.
    void Format(float gridSize, bool autoAdjustTextureToGrid);
    void GenerateGraph(float gridSize);
    // A grid of one node, for a tower that stands on no tile.
    void SingleNodePlatform();
    // The path crosses this platform.
    void AddPath(Path& path);

    Vec3 GetPos() const;
    Quat GetRot() const;
    // The centre of the cell under a point.
    Vec3 GetTilePos(Vec3 hitPos, float gridSize) const;

    NodeGraph& GetNodeGraph() { return nodeGraph; }
    void OverrideNodeGraph(NodeGraph graph) { nodeGraph = std::move(graph); }
    NodeTD& GetNode(int nodeIdx) { return nodeGraph.at(static_cast<std::size_t>(nodeIdx)); }
    NodeTD* GetNearestNode(Vec3 point, NodeFilter filter = NodeFilter::All);
    // Empty when there is no route. A `blockIdx` of 0 or more counts as a wall.
    std::vector<Vec3> SearchPath(int entryID, int exitID, int blockIdx = -1, bool smooth = true);

    void BuildTower(int nodeIdx, UnitTower& tower, bool updatePath = true);
    void RemoveTower(int nodeIdx, bool updatePath = true);
    // Re-routes the paths that cross, on the next frame. `added` is null after a removal.
    void UpdatePath(UnitTower* added);
    // Whether a tower on the node would leave the creeps a way to an end.
    bool CheckForNode(int nodeIdx);

    void OnCreated() override;
    void OnFirstFrame() override;

    std::vector<int> unavailablePrefabIDList;
    Vec2 size;             // in cells, once formatted
    bool walkable = false; // a path crosses it

private:
    Routine RerouteNextFrame(Ref<UnitTower> added);

    std::vector<Ref<Path>> pathList;
    NodeGraph nodeGraph;
    bool formatted = false;

    FIELDS(BuildPlatform, Component, unavailablePrefabIDList)
};
