#pragma once

#include <set>
#include <vector>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"
#include "level_flow/RefList.hpp"
#include "level_flow/paths/WPSection.hpp"

class UnitTower;

// A chain of waypoints that creeps walk. Paths link into a network that leads from starting paths to ends.
// `bypass` asks for the way of a flier, which ignores towers and blocks.
class Path final : public Component {
public:
    // The paths from a start to an end.
    using Route = std::vector<Ref<Path>>;

    // The network. `Init` sets up every path of the scene; a cycle of paths throws a `ContentError`.
    static void Init();
    static const std::vector<Route>& GetCompletePathList() { return completePathList; }
    // One entry per route, so a start that begins several is listed as often.
    static std::vector<Ref<Path>> GetAllStartingPath();
    static std::vector<Ref<Path>> GetAllStartingPathOfPath(Path& path);
    // What follows `path` on the shortest open route; null when there is none.
    static Path* GetNextShortestPath(const Path& path, bool bypass);
    static bool HasValidDestination(const Path& path, PathSpan ignoreList = {});
    static bool HasAlternatePath(const Path& path, PathSpan ignoreList = {});
    static void UpdateDistToEndOnAllPath();
    static void UpdateBypassRouteOnAllPath();

    bool IsStart() const { return prevPath.empty(); }
    bool IsEnd() const { return loop || nextPath.empty(); }
    // Both are null on a path that nothing follows.
    Path* GetNextShortestPath() const { return NextAt(nextShortestIdx); }
    Path* GetNextShortestPathFlying() const { return NextAt(nextShortestIdxBypass); }
    int NextShortestIdx() const { return nextShortestIdx; }

    // Sections and their points.
    int GetWPCount() const { return static_cast<int>(wpSecList.size()); }
    const WPSection& GetWpSec(int idx) const { return wpSecList.at(static_cast<std::size_t>(idx)); }
    // Empty for a section that is blocked or not there.
    const std::vector<Vec3>& GetWP(int idx, bool bypass = false) const;
    Vec3 GetFirstWP() const;
    Vec3 GetLastWP(int nextPathIdx = 0) const;
    Vec3 GetSpawnPoint() const { return GetWpSec(0).GetEntryPoint(); }
    std::vector<Vec3> GetAllWaypointList() const;
    bool HasBranchingPlatformEnd() const { return !wpSecList.empty() && wpSecList.back().IsBranch(); }

    // Lengths are kept up to date as platforms change. A negative index means the shortest continuation.
    float GetDistance(int nextPathIdx = -1, bool bypass = false) const;
    void UpdateDistance(bool bypass = false);
    // From the start of this path; infinite while every way is blocked.
    float GetDistanceToEnd() const { return cachedDistToEnd; }
    void UpdateDistToEnd() { cachedDistToEnd = CalculateDistToEnd(); }
    float CalculateDistToEnd(float dist = 0) const;

    // Blocks.
    bool IsBlocked() const { return !blockedSec.empty(); }
    bool IsSecBlocked(int idx) const { return blockedSec.contains(idx); }
    const std::set<int>& BlockedSections() const { return blockedSec; }
    void AddBlockSec(int idx) { blockedSec.insert(idx); }
    void RemoveBlockSec(int idx) { blockedSec.erase(idx); }
    bool IsEntryBlocked(const Path& from) const;
    void AddBlockedEntry(const Path& from) { SetEntryBlocked(from, true); }
    void RemoveBlockedEntry(const Path& from) { SetEntryBlocked(from, false); }

    // Creeps.
    void OnCreepEnter(UnitCreep& creep);
    void OnCreepExit(UnitCreep& creep);
    std::vector<UnitCreep*> CreepsOnPath();
    void UpdateCreepPathInBranchingPlatformEnd();

    // Platforms. `added` is null when a tower was removed.
    void UpdatePlatformPath(const BuildPlatform& platform, const UnitTower* added);
    bool CheckForNode(const BuildPlatform& platform, int nodeIdx) const;
    bool CheckForNodeAltPath(const BuildPlatform& platform, int nodeIdx, PathSpan ignoreList) const;

    void Validate() const override;

    // When it is left empty, the object's children are the waypoints.
    std::vector<Ref<SceneObject>> waypointTList;
    std::vector<Ref<Path>> nextPath;
    bool loop = false; // creeps start it again, and `nextPath` is ignored
    bool warpToStart = false;
    float dynamicOffset = 0; // how far creeps spread sideways
    bool fitPathToTerrain = false;
    float fitPath_stepSize = 0.25f;
    float fitPath_heightOffset = 0;

    // An open way leads from here to an end.
    bool hasValidDestination = true;

private:
    struct Entry {
        Ref<Path> from;
        bool blocked = false;
    };

    static inline auto& individualPathList = ProcessWide<std::vector<Ref<Path>>>();
    static inline auto& completePathList = ProcessWide<std::vector<Route>>();

    static float RemainingLength(PathSpan route, bool bypass);

    void FillWP();
    void SetUp();
    void FitToTerrain();
    void BuildSections();
    Path* NextAt(int idx) const;
    int IndexOfNext(const Path* next) const;
    void SetEntryBlocked(const Path& from, bool blocked);
    void RedirectCreeps(int sectionIdx);

    std::vector<Entry> prevPath;
    std::vector<WPSection> wpSecList;
    std::set<int> blockedSec;
    RefList<UnitCreep> creepOnPath;
    int nextShortestIdx = 0;
    int nextShortestIdxBypass = 0;
    float cachedDistance = 0;
    float cachedDistanceBypass = 0;
    std::vector<float> cachedDistList; // to each exit of a branching end
    float cachedDistToEnd = 0;

    FIELDS(Path, Component, waypointTList, nextPath, loop, warpToStart, dynamicOffset, fitPathToTerrain,
           fitPath_stepSize, fitPath_heightOffset)
};
