// How paths link up: the complete routes, the shortest open one and what is blocked.
#include "engine/core/Errors.hpp"
#include "engine/scene/Scenes.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/routing/AStar.hpp"

namespace {

// Compares identity: the list must hold this very path.
bool Lists(PathSpan paths, const Path& path) {
    return std::ranges::any_of(paths, [&](const Ref<Path>& listed) { return listed == &path; });
}

// Needs `repeated` to be in `route`, and names the members from there on: the route A, B, C that
// returns to B gives "B -> C -> B", without A.
[[noreturn]] void ThrowCycle(PathSpan route, const Path& repeated) {
    std::string names;
    for (auto member = std::find(route.begin(), route.end(), &repeated); member != route.end(); ++member) {
        names += (*member)->Owner().Name() + " -> ";
    }
    throw ContentError("the paths form a cycle: " + names + repeated.Owner().Name());
}

// Adds every way from `path` to an end to `routes`, each beginning with `route`.
void SetupLinkRecursively(Path& path, Path::Route route, std::vector<Path::Route>& routes) {
    // Checked before the path is added, so a cycle ends in an error and not in endless recursion.
    if (Lists(route, path)) ThrowCycle(route, path);
    // The route is a copy, so each branch extends its own: A leading to B and C yields A, B and A,
    // C.
    route.emplace_back(path);
    if (path.IsEnd()) routes.push_back(route);
    for (const Ref<Path>& next : path.nextPath) SetupLinkRecursively(*next, route, routes);
}

} // namespace

void Path::Init() {
    const std::vector<Path*> paths = Scenes::FindAll<Path>();
    individualPathList.assign(paths.begin(), paths.end());
    completePathList.clear();

    // Setting one path up looks at the waypoints of the next, and adds to its entries.
    for (Path* path : paths) {
        // A separate pass, because `SetUp` reads the first waypoint of following paths and
        // registers itself in their entries.
        path->FillWP();
        path->prevPath.clear();
    }
    for (Path* path : paths) path->SetUp();

    // Every path is walked, since a cycle need not be reachable from a start.
    std::vector<Route> partialRoutes;
    // Only routes that begin at a start are kept. The others are walked for the cycle check and
    // then dropped.
    for (Path* path : paths) SetupLinkRecursively(*path, {}, path->IsStart() ? completePathList : partialRoutes);

    // Comes after the routes are complete, since the shortest continuation is picked from them.
    UpdateDistToEndOnAllPath();
    if (AStar::EnableFlyingBypass()) UpdateBypassRouteOnAllPath();
}

std::vector<Ref<Path>> Path::GetAllStartingPath() {
    std::vector<Ref<Path>> starts;
    starts.reserve(completePathList.size());
    for (const Route& route : completePathList) starts.push_back(route.front());
    return starts;
}

// Walks the entries backwards until it meets starts. A start that reaches this path in two ways
// appears twice: S to A to T and S to B to T give S, S for T.
std::vector<Ref<Path>> Path::GetAllStartingPathOfPath(Path& path) {
    if (path.IsStart()) return {path};
    std::vector<Ref<Path>> starts;
    for (const Entry& entry : path.prevPath) {
        std::ranges::copy(GetAllStartingPathOfPath(*entry.from), std::back_inserter(starts));
    }
    return starts;
}

// Expects an index of 0 or more. On a path without links even 0 is past the end and gives null.
Path* Path::NextAt(int idx) const {
    return idx < std::ssize(nextPath) ? nextPath[static_cast<std::size_t>(idx)].Get() : nullptr;
}

// Gives the size of `nextPath` when the path is not in it, which `NextAt` turns into null.
int Path::IndexOfNext(const Path* next) const {
    return static_cast<int>(std::find(nextPath.begin(), nextPath.end(), next) - nextPath.begin());
}

// What is left of `route` after the end of its first path; infinite when it is blocked. A branching end is counted
// when it is entered and again when it is left.
float Path::RemainingLength(PathSpan route, bool bypass) {
    float length = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Path& from = *route[i - 1];
        const Path& to = *route[i];
        if (!bypass && (to.IsBlocked() || to.IsEntryBlocked(from))) return Infinity;

        const int exit = from.IndexOfNext(&to);
        if (from.HasBranchingPlatformEnd()) length += from.GetDistance(exit, bypass);
        length += Distance(from.GetLastWP(exit), to.GetFirstWP());
        // The last path of a route has no continuation to look up, so it is asked for index 0.
        length += to.GetDistance(i + 1 < route.size() ? to.IndexOfNext(route[i + 1].Get()) : 0, bypass);
    }
    return length;
}

Path* Path::GetNextShortestPath(const Path& path, bool bypass) {
    Path* best = nullptr;
    float bestLength = Infinity;
    for (const Route& route : completePathList) {
        const PathSpan rest(std::find(route.begin(), route.end(), &path), route.end());
        // Skips routes without this path, where nothing is left, and routes that end with it,
        // where only the path itself is left.
        if (rest.size() < 2) continue;
        // The strict comparison keeps the earlier route on a tie and never picks a blocked one,
        // whose length is infinite.
        if (const float length = RemainingLength(rest, bypass); length < bestLength) {
            bestLength = length;
            best = rest[1].Get();
        }
    }
    return best;
}

// Works in three passes, since each distance depends on the choices and valid-destination flags of
// the paths that follow.
void Path::UpdateDistToEndOnAllPath() {
    for (const Ref<Path>& path : individualPathList) {
        // With every route blocked, a path keeps the choice it had.
        const Path* next = GetNextShortestPath(*path, false);
        // An unchanged choice is skipped, so creeps on a branching end are not redirected for
        // nothing.
        if (!next || next == path->GetNextShortestPath()) continue;
        path->nextShortestIdx = path->IndexOfNext(next);
        path->UpdateCreepPathInBranchingPlatformEnd();
    }
    for (const Ref<Path>& path : individualPathList) path->hasValidDestination = HasValidDestination(*path);
    for (const Ref<Path>& path : individualPathList) path->UpdateDistToEnd();
}

void Path::UpdateBypassRouteOnAllPath() {
    for (const Ref<Path>& path : individualPathList) {
        // An end has no continuation, so its index stays as it is.
        if (const Path* next = GetNextShortestPath(*path, true)) path->nextShortestIdxBypass = path->IndexOfNext(next);
    }
}

// `dist` carries what was added up so far: a length of 10 and a gap of 2 start the next path at
// 12, and its length of 5 makes 17.
float Path::CalculateDistToEnd(float dist) const {
    if (!hasValidDestination) return Infinity;
    dist += GetDistance(0);
    if (IsEnd()) return dist;
    const Path& next = *GetNextShortestPath();
    return next.CalculateDistToEnd(dist + Distance(GetLastWP(0), next.GetFirstWP()));
}

// Searches forward for an end, passing over blocked paths and those in `ignoreList`. The list is
// checked against the following paths, not against `path` itself. `Init` has ruled out cycles, so
// the search ends.
bool Path::HasValidDestination(const Path& path, PathSpan ignoreList) {
    if (path.IsBlocked()) return false;
    return path.IsEnd() || std::ranges::any_of(path.nextPath, [&](const Ref<Path>& next) {
               return !Lists(ignoreList, *next) && HasValidDestination(*next, ignoreList);
           });
}

// Goes back to each path that leads here and looks for another way out of it, then repeats this
// from there. If S leads to A and C, and A only to B, then B has the alternative C, found at S. A
// start has nothing before it and gives false.
bool Path::HasAlternatePath(const Path& path, PathSpan ignoreList) {
    for (const Entry& entry : path.prevPath) {
        const Path& fork = *entry.from;
        const auto isWayOut = [&](const Ref<Path>& other) {
            // The stored flag is tested before the recursive search, which runs only for
            // candidates that are still possible.
            return other != &path && !Lists(ignoreList, *other) && other->hasValidDestination &&
                   !other->IsEntryBlocked(fork) && HasValidDestination(*other, ignoreList);
        };
        if (std::ranges::any_of(fork.nextPath, isWayOut) || HasAlternatePath(fork, ignoreList)) return true;
    }
    return false;
}

// The block belongs to one link, so the path can stay open to others. It is false for a path that
// does not lead here.
bool Path::IsEntryBlocked(const Path& from) const {
    return std::ranges::any_of(prevPath, [&](const Entry& entry) { return entry.from == &from && entry.blocked; });
}

// Changes nothing when `from` does not lead here.
void Path::SetEntryBlocked(const Path& from, bool blocked) {
    for (Entry& entry : prevPath) {
        if (entry.from == &from) entry.blocked = blocked;
    }
}
