#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class BuildPlatform;
class Path;
class SceneObject;
class UnitCreep;

using PathSpan = std::span<const Ref<Path>>;

// One stretch of a path: a plain waypoint, a platform that creeps cross, or a branching platform at the path's end
// with one exit per following path.
class WPSection {
public:
    WPSection(int index, Path& path, SceneObject& waypoint);
    WPSection(int index, Path& path, BuildPlatform& platform, Vec3 entry, Vec3 exit);
    WPSection(int index, Path& path, BuildPlatform& platform, Vec3 entry, std::span<const Vec3> exitPoints);

    bool IsPlatform() const { return entryNodeID >= 0; }
    bool IsBranch() const { return branch; }
    bool Crosses(const BuildPlatform& other) const { return platform == &other; }

    Vec3 GetEntryPoint() const;
    // Only a branching section looks at the index of the following path.
    Vec3 GetExitPoint(int nextPathIdx = 0) const;
    // Entry to exit; empty while the way is blocked. With `bypass`, the straight line that fliers take.
    const std::vector<Vec3>& GetWaypointList(int nextPathIdx = 0, bool bypass = false) const;

    // Searches the routes again and tells the paths what is blocked now.
    void UpdatePlatformPath();
    // Whether a tower there stands in the way of a current route.
    bool IsTouchedBy(Vec3 towerPosition) const;

    int GetUnitNearestNodeID(const UnitCreep& creep) const;
    // From where the creep is to the exit, or back to the entry. Empty for a plain section.
    std::vector<Vec3> GetPathForUnit(const UnitCreep& creep, bool toExit = true, int blockIdx = -1) const;
    bool HasExitPath(const UnitCreep& creep, int blockIdx = -1) const;

    // The section stays passable with a tower on the node.
    bool CheckForNode(int nodeIdx) const;
    // Blocking the section is acceptable: there is another way, and no creep would be shut in.
    bool CheckForNodeAlt(int nodeIdx, PathSpan ignoreList) const;

private:
    struct Exit {
        int nodeID = -1;
        std::vector<Vec3> route;
    };

    Vec3 NodePos(int nodeID) const;
    const Exit& ExitTo(int nextPathIdx) const;
    bool WouldTrap(const UnitCreep& creep, int nodeIdx, int blockedIdx) const;

    int index;
    Path* parentPath; // owns this
    Ref<SceneObject> wpT;
    Ref<BuildPlatform> platform;
    bool branch = false;
    int entryNodeID = -1;
    std::vector<Exit> exits;          // of a platform: one unless it branches
    std::vector<Vec3> wpListBypass;   // entry and exit alone
    mutable std::vector<Vec3> wpList; // of a plain section: where its waypoint stood when last asked
};
