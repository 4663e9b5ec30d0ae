/*
 * Moves a creep through nested levels: the points of a section, the sections of a path and the
 * paths of a route. Begin must come first, since it sets the place and the lane that Move relies
 * on. Move takes one step toward the current point or, once that is near enough, lets NextWaypoint
 * pick another, forward or in reverse. All of this works on one RoutePlace, whose subPath is a
 * copy, so detours and trimmed points leave the path itself unchanged.
 */
#include "units/creeps/PathWalker.hpp"

#include <algorithm>

#include "board/TowerManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "level_flow/paths/Path.hpp"
#include "units/UnitCreep.hpp"

namespace {

// Nearer than this, a point counts as reached.
constexpr float Reach = 0.05f;

std::optional<Vec3> PointAt(const std::vector<Vec3>& points, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(points)) return std::nullopt;
    return points[static_cast<std::size_t>(index)];
}

std::optional<Vec3> FirstPoint(const Path& path, int section) {
    return PointAt(path.GetWP(section), 0);
}

Path& PathAfter(const Path& path, const UnitCreep& creep) {
    return *(creep.EnableBypass() ? path.GetNextShortestPathFlying() : path.GetNextShortestPath());
}

// So that walking allocates nothing.
void MakeRoomForAnyRoute(RoutePlace& place) {
    // A route of n paths leaves at most n - 1 behind. reserve never shrinks, so both vectors end
    // up with room for the longest.
    for (const Path::Route& route : Path::GetCompletePathList()) {
        place.prevPathList.reserve(route.size() - 1);
        for (const Ref<Path>& path : route) {
            for (int i = 0; i < path->GetWPCount(); ++i) place.subPath.reserve(path->GetWP(i).size());
        }
    }
}

Vec3 FlatDirection(Vec3 v) {
    return Normalized({v.x, 0, v.z});
}

} // namespace

Vec3 PathWalker::CurrentPoint() const {
    return PointAt(place.subPath, place.subWpIdx).value_or(lastTargetPos);
}

void PathWalker::Begin(UnitCreep& creep, RoutePlace from, bool resetPos) {
    Leave(creep);
    place = std::move(from);
    // Loop sets the section index to -1, and a place copied from such a creep must not start
    // before the first section.
    place.wpIdx = std::max(place.wpIdx, 0);
    place.subWpIdx = std::max(place.subWpIdx, 0);
    place.path->OnCreepEnter(creep);
    if (place.subPath.empty()) LoadSection(creep);
    // Comes after the move, because the vectors moved in bring their own capacity.
    MakeRoomForAnyRoute(place);

    const float spread = place.path->dynamicOffset;
    pathOffset = creep.pathOffsetMode == PathOffsetMode::AlignToPath ? spread : 0;
    pathOffsetV = {};
    if (creep.pathOffsetMode == PathOffsetMode::Simple) {
        pathOffsetV.x = Random::Range(-spread, spread);
        pathOffsetV.z = Random::Range(-spread, spread);
    }
    lastTargetPos = CurrentPoint();
    // Must precede PutAtStart, which adds the shift to the start position. In Simple mode it
    // returns at once and keeps the random shift.
    ResetPathOffset(creep);

    if (resetPos) PutAtStart(creep);
    lastTargetPos = creep.GetPos();
    targetPos = CurrentPoint() + pathOffsetV;
}

bool PathWalker::Move(UnitCreep& creep) {
    if (place.reverse && place.path->hasValidDestination && !creep.EnableBypass()) ClearReverse(creep);

    if (place.subPath.empty()) {
        LogWarning("no subpath?");
        return false;
    }
    if (place.subWpIdx >= std::ssize(place.subPath)) {
        LogWarning("subWpIdx exceed subpath length?");
        place.subWpIdx = static_cast<int>(place.subPath.size()) - 1;
        return false;
    }

    targetPos = CurrentPoint() + pathOffsetV;
    const Vec3 position = creep.GetPos();
    const float distance = Distance(position, targetPos);
    if (distance < Reach) return NextWaypoint(creep);

    currentSpeed = creep.GetSpeed();
    // Capped at the gap: a step of 0.3 toward a point 0.2 away gives a share of 1 and lands on it.
    // The check on Reach keeps the divisor above 0.
    const float share = std::min(currentSpeed * Time::FixedStep, distance) / distance;
    creep.Owner().SetPosition(position + (targetPos - position) * share);
    return false;
}

bool PathWalker::NextWaypoint(UnitCreep& creep) {
    lastTargetPos = CurrentPoint();
    if (place.reverse) {
        if (MoveReverseReachWaypoint(creep)) ResetPathOffset(creep);
        return false;
    }

    // Passes on from point to section to path. After [a, b], a section [b, c] loses its b and the
    // creep walks to c; a lone [b] is passed over and the loop goes on.
    while (++place.subWpIdx >= std::ssize(place.subPath)) {
        place.subWpIdx = 0;
        if (++place.wpIdx >= place.path->GetWPCount()) {
            place.wpIdx = 0;
            if (place.path->IsEnd()) return true;
            // Recorded before SwitchPath, since Leave clears place.path.
            place.prevPathList.push_back(place.path);
            SwitchPath(creep, PathAfter(*place.path, creep));
        }
        // A section that starts with the point just reached goes on from its second, or is passed if it has no other.
        if (!LoadSection(creep) || Distance(place.subPath.front(), lastTargetPos) >= Reach) break;
        if (place.subPath.size() > 1) {
            place.subPath.erase(place.subPath.begin());
            break;
        }
    }
    ResetPathOffset(creep);
    return false;
}

void PathWalker::Loop(UnitCreep& creep) {
    // The next section change increments this to 0, so the new round begins with the first
    // section.
    place.wpIdx = -1;
    place.subWpIdx = 0;
    if (!place.path->warpToStart) return;
    ResetPathOffset(creep);
    PutAtStart(creep);
    place.subPath = place.path->GetWP(0, creep.EnableBypass());
    targetPos = creep.GetPos();
}

void PathWalker::Leave(UnitCreep& creep) {
    if (place.path) place.path->OnCreepExit(creep);
    place.path = nullptr;
}

void PathWalker::Reverse(UnitCreep& creep) {
    place.reverse = true;
    // Taken before the index moves back, so that the point that was ahead counts as the last one
    // reached.
    lastTargetPos = CurrentPoint();
    pathOffset = -pathOffset; // the same lane, seen from the other direction
    MoveReverseReachWaypoint(creep);
}

// False at the very start, where the creep waits.
bool PathWalker::MoveReverseReachWaypoint(UnitCreep& creep) {
    // Steps back by a point, else to the section before, else to the path before. From section 0,
    // with a previous path of 3 sections, the creep lands in section 2 at its last point.
    if (place.subWpIdx > 0) {
        --place.subWpIdx;
        return true;
    }

    bool loaded = false;
    if (place.wpIdx > 0) {
        --place.wpIdx;
        loaded = LoadSection(creep);
    } else if (!place.prevPathList.empty()) {
        SwitchPath(creep, *place.prevPathList.back());
        place.prevPathList.pop_back();
        place.wpIdx = place.path->GetWPCount() - 1;
        loaded = place.path->HasBranchingPlatformEnd() ? TakeRouteBack(RouteAcrossPlatform(creep, false))
                                                       : LoadSection(creep);
    } else {
        return false;
    }
    if (loaded) place.subWpIdx = static_cast<int>(place.subPath.size()) - 1;
    return true;
}

// The points that a creep walked back along need not lead to the platform's exit, so it seeks the way afresh.
void PathWalker::ClearReverse(UnitCreep& creep) {
    place.reverse = false;
    // Off a platform the route is empty, so points and index stay, and the creep still walks to
    // its current point before it goes forward.
    if (TakeRoute(RouteAcrossPlatform(creep, true))) place.subWpIdx = 0;
    ResetPathOffset(creep);
}

void PathWalker::ForceAltPath(UnitCreep& creep) {
    if (!place.path || creep.EnableBypass() || !IsOnPlatform()) return;
    // A route given through SetAlternatePath takes precedence. The exchanges below empty it, so it
    // is used once.
    if (altPath.empty()) altPath = RouteAcrossPlatform(creep, !place.reverse);
    if (place.reverse) {
        TakeRouteBack(std::exchange(altPath, {}));
        return;
    }
    if (!TakeRoute(std::exchange(altPath, {}))) return;

    // A creep well under way skips the detour's first point, which may lie behind it, if the second is close.
    const std::optional<Vec3> second = PointAt(place.subPath, 1);
    // subWpIdx still holds the old progress here, because TakeRoute replaces the points but not
    // the index.
    const bool skips = place.subWpIdx > 1 && second && Distance(creep.GetPos(), *second) <= TowerManager::GetGridSize();
    place.subWpIdx = skips ? 1 : 0;
}

void PathWalker::SwitchPath(UnitCreep& creep, Path& next) {
    Leave(creep);
    place.path = next;
    next.OnCreepEnter(creep);
}

bool PathWalker::IsOnPlatform() const {
    // After Loop the index is -1 until the next section change, and names no section.
    return place.wpIdx >= 0 && place.path->GetWpSec(place.wpIdx).IsPlatform();
}

std::vector<Vec3> PathWalker::RouteAcrossPlatform(const UnitCreep& creep, bool toExit) const {
    return IsOnPlatform() ? place.path->GetWpSec(place.wpIdx).GetPathForUnit(creep, toExit) : std::vector<Vec3>();
}

bool PathWalker::LoadSection(const UnitCreep& creep) {
    return TakeRoute(place.path->GetWP(place.wpIdx, creep.EnableBypass()));
}

// With no point to walk to, the creep keeps the ones it has.
bool PathWalker::TakeRoute(const std::vector<Vec3>& points) {
    if (!points.empty()) place.subPath = points;
    return !points.empty();
}

// A creep that walks back goes through its points from the last to the first.
bool PathWalker::TakeRouteBack(const std::vector<Vec3>& points) {
    if (!TakeRoute(points)) return false;
    std::ranges::reverse(place.subPath);
    // A route [a, b, c] toward the entrance becomes [c, b, a] with index 2, so a comes first and
    // counting down ends at c.
    place.subWpIdx = static_cast<int>(points.size()) - 1;
    return true;
}

void PathWalker::PutAtStart(UnitCreep& creep) {
    const Path& path = *place.path;
    if (const auto start = FirstPoint(path, 0)) creep.Owner().SetPosition(*start + pathOffsetV);
    if (const auto next = FirstPoint(path, 1); next && creep.faceTravelingDir) {
        creep.Owner().LookAt(*next + pathOffsetV);
    }
}

// The lane runs square to the bisector of the corner ahead, and further out the sharper that corner is: by the root
// of two at a right angle.
void PathWalker::ResetPathOffset(const UnitCreep& creep) {
    if (creep.pathOffsetMode != PathOffsetMode::AlignToPath || !place.path) return;
    const Vec3 corner = CurrentPoint();
    const Vec3 in = FlatDirection(corner - lastTargetPos);
    const std::optional<Vec3> following = FollowingPoint(creep);
    // Where nothing follows there is no corner, and the lane stays square to the way in.
    const Vec3 out = following ? FlatDirection(*following - corner) : in;

    const Vec3 bisector = Normalized(in + out);
    const float widening = 1 + std::min(Angle(in, out) / 90, 1.f) * 0.4142f;
    // For a turn from +x to +z with pathOffset 0.5, the vector square to the bisector is (-0.707,
    // 0, 0.707) and widening is 1.4142, which gives (-0.5, 0, 0.5): 0.5 off both legs.
    pathOffsetV = Vec3{-bisector.z, 0, bisector.x} * (pathOffset * widening);
}

// Looks one step on in the walking direction: among the loaded points, then in the neighbouring
// section, then in the neighbouring path.
std::optional<Vec3> PathWalker::FollowingPoint(const UnitCreep& creep) const {
    const Path& path = *place.path;
    const int ahead = place.reverse ? -1 : 1;
    if (auto point = PointAt(place.subPath, place.subWpIdx + ahead)) return point;
    if (auto point = FirstPoint(path, place.wpIdx + ahead)) return point;

    if (place.reverse) {
        if (place.prevPathList.empty()) return std::nullopt;
        const Path& previous = *place.prevPathList.back();
        const std::vector<Vec3>& points = previous.GetWP(previous.GetWPCount() - 1);
        return PointAt(points, std::ssize(points) - 1);
    }
    if (!path.IsEnd()) return FirstPoint(PathAfter(path, creep), 1);
    return path.loop ? FirstPoint(path, 0) : std::nullopt;
}
