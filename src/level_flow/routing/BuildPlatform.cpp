/*
 * Squares up a scene tile to whole cells, owns the node graph laid over it and keeps the crossing
 * paths in step with its towers. Format must come first, because the graph and GetTilePos depend
 * on the size and rotation it sets. Building or removing a tower changes the node at once, while
 * the paths are searched again a frame later. CheckForNode answers ahead of building and places
 * nothing.
 */
#include "level_flow/routing/BuildPlatform.hpp"

#include "board/TowerManager.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/routing/AStar.hpp"
#include "units/UnitTower.hpp"

namespace {

// Read from the x axis, which stays level however the tile is pitched.
float HeadingOf(const Transform& tile) {
    const Vec3 right = tile.Right();
    // A right vector of (0, 0, -1) gives 90 degrees.
    return std::atan2(-right.z, right.x) * RadToDeg;
}

float WholeCells(float length, float gridSize) {
    // At least one cell remains: with a grid size of 2, a length of 4.6 gives 2 cells and 0.3
    // gives 1.
    return std::max(RoundHalfEven(length / gridSize), 1.f);
}

// With an even number of cells the tile's middle is an edge, not a cell's centre.
float SnapToCell(float offset, float cells, float gridSize) {
    const float shift = static_cast<int>(cells) % 2 == 0 ? gridSize * 0.5f : 0;
    // With 4 cells of size 2 the centres are -3, -1, 1 and 3: an offset of 2.4 becomes 3.4, rounds
    // to 4 and ends at 3. Nothing clamps the result to the tile.
    return RoundHalfEven((offset + shift) / gridSize) * gridSize - shift;
}

} // namespace

void BuildPlatform::OnCreated() {
    Owner().SetLayer(Vorn::GetLayerPlatform());
}

void BuildPlatform::OnFirstFrame() {
    TowerManager::FormatPlatform(*this);
}

void BuildPlatform::Format(float gridSize, bool autoAdjustTextureToGrid) {
    if (std::exchange(formatted, true)) return;
    SceneObject& tile = Owner();
    tile.SetRotation(Euler(90, HeadingOf(tile), 0));
    const Vec3 scale = Vorn::GetWorldScale(tile);
    size = {WholeCells(scale.x, gridSize), WholeCells(scale.y, gridSize)};
    tile.SetLocalScale(Vec3{size * gridSize, 1});

    if (MeshRenderer* renderer = tile.Get<MeshRenderer>(); renderer && autoAdjustTextureToGrid) {
        renderer->textureOffset = {0.5f, 0.5f};
        renderer->textureScale = Vec2(Vorn::GetWorldScale(tile)) / gridSize;
    }
    // Goes last, since the nodes are placed from the tile's final scale and rotation.
    GenerateGraph(gridSize);
}

void BuildPlatform::GenerateGraph(float gridSize) {
    nodeGraph = AStar::GenerateNode(*this, gridSize);
}

void BuildPlatform::SingleNodePlatform() {
    nodeGraph.clear();
    nodeGraph.emplace_back(0, GetPos());
}

void BuildPlatform::AddPath(Path& path) {
    // Without this flag UpdatePath starts no routine.
    walkable = true;
    if (std::ranges::count(pathList, Ref(path)) == 0) pathList.emplace_back(path);
}

Vec3 BuildPlatform::GetPos() const {
    return Owner().Position();
}

Quat BuildPlatform::GetRot() const {
    return Owner().Rotation();
}

Vec3 BuildPlatform::GetTilePos(Vec3 hitPos, float gridSize) const {
    // Undoing the heading alone leaves the offset in level x and z; they become the tile's x and
    // y, and the height is dropped.
    const Vec3 offset = Euler(0, -HeadingOf(Owner()), 0) * (hitPos - GetPos());
    return GetPos() +
           GetRot() * Vec3{SnapToCell(offset.x, size.x, gridSize), SnapToCell(offset.z, size.y, gridSize), 0};
}

NodeTD* BuildPlatform::GetNearestNode(Vec3 point, NodeFilter filter) {
    return AStar::GetNearestNode(point, nodeGraph, filter);
}

std::vector<Vec3> BuildPlatform::SearchPath(int entryID, int exitID, int blockIdx, bool smooth) {
    NodeTD* block = blockIdx >= 0 ? &GetNode(blockIdx) : nullptr;
    return AStar::Search(GetNode(entryID), GetNode(exitID), nodeGraph, block, smooth);
}

void BuildPlatform::BuildTower(int nodeIdx, UnitTower& tower, bool updatePath) {
    GetNode(nodeIdx).SetTower(tower);
    if (updatePath) UpdatePath(&tower);
}

void BuildPlatform::RemoveTower(int nodeIdx, bool updatePath) {
    GetNode(nodeIdx).ClearTower();
    if (updatePath) UpdatePath(nullptr);
}

void BuildPlatform::UpdatePath(UnitTower* added) {
    if (walkable) StartRoutine(RerouteNextFrame(added));
}

// `added` is taken by value because the routine outlives the call that started it.
Routine BuildPlatform::RerouteNextFrame(Ref<UnitTower> added) {
    co_await NextFrame();
    for (const Ref<Path>& path : pathList) path->UpdatePlatformPath(*this, added.Get());
    // Distances to the end run across paths, so they wait until each crossing path has its new
    // routes.
    Path::UpdateDistToEndOnAllPath();
}

bool BuildPlatform::CheckForNode(int nodeIdx) {
    // The cut paths are gathered first, so that none of them passes as the way round for another.
    // When none is cut, the node is accepted.
    std::vector<Ref<Path>> cut;
    for (const Ref<Path>& path : pathList) {
        if (!path->CheckForNode(*this, nodeIdx)) cut.push_back(path);
    }
    return std::ranges::all_of(cut,
                               [&](const Ref<Path>& path) { return path->CheckForNodeAltPath(*this, nodeIdx, cut); });
}
