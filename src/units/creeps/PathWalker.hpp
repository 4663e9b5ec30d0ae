#pragma once

#include <optional>
#include <vector>

#include "engine/content/Fields.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class Path;
class UnitCreep;

// How a creep keeps off the centre line: not at all, by a random shift, or in a lane that follows the corners.
enum class PathOffsetMode { None, Simple, AlignToPath };
ENUM_NAMES(PathOffsetMode, None, Simple, AlignToPath)

// A place in the network of paths.
struct RoutePlace {
    Ref<Path> path;            // null once the last path is left
    int wpIdx = 0;             // the section of `path`
    int subWpIdx = 0;          // the point of `subPath` that is walked to
    bool reverse = false;      // walking back, because the way ahead is shut
    std::vector<Vec3> subPath; // the creep's own copy of the section's points
    std::vector<Ref<Path>> prevPathList;
};

// Takes a creep along its route, point by point.
class PathWalker {
public:
    const RoutePlace& Place() const { return place; }
    // The point walked to, lane included, and the point last reached.
    Vec3 TargetPos() const { return targetPos; }
    Vec3 LastTargetPos() const { return lastTargetPos; }
    float CurrentSpeed() const { return currentSpeed; }
    // The point walked to, on the centre line.
    Vec3 CurrentPoint() const;

    // An empty `subPath` is filled from the path. With `resetPos` the creep is put on the path's first point.
    void Begin(UnitCreep& creep, RoutePlace from, bool resetPos);
    // One fixed step; true when it reaches the end of the route.
    bool Move(UnitCreep& creep);
    // Goes round a looping path again.
    void Loop(UnitCreep& creep);
    void Leave(UnitCreep& creep);

    void Reverse(UnitCreep& creep);
    void ForceAltPath(UnitCreep& creep);
    void SetAlternatePath(std::vector<Vec3> list) { altPath = std::move(list); }
    void ResetPathOffset(const UnitCreep& creep);

private:
    bool NextWaypoint(UnitCreep& creep);
    bool MoveReverseReachWaypoint(UnitCreep& creep);
    void ClearReverse(UnitCreep& creep);
    void SwitchPath(UnitCreep& creep, Path& next);
    bool IsOnPlatform() const;
    std::vector<Vec3> RouteAcrossPlatform(const UnitCreep& creep, bool toExit) const;
    bool LoadSection(const UnitCreep& creep);
    bool TakeRoute(const std::vector<Vec3>& points);
    bool TakeRouteBack(const std::vector<Vec3>& points);
    void PutAtStart(UnitCreep& creep);
    std::optional<Vec3> FollowingPoint(const UnitCreep& creep) const;

    Vec3 targetPos;
    Vec3 pathOffsetV;
    float currentSpeed = 0;
    RoutePlace place;
    Vec3 lastTargetPos;
    float pathOffset = 0;
    std::vector<Vec3> altPath;
};
