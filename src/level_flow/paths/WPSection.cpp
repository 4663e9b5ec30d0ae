/*
 * Keeps the routes across one stretch of a path and judges whether a tower may close it. A
 * platform section fixes its entry and exit nodes at construction and stores a searched route to
 * each exit, while a plain one follows its waypoint object. UpdatePlatformPath searches those
 * routes again and reports blocks to the parent path and the paths after it. CheckForNode asks
 * beforehand whether a route would remain, and CheckForNodeAlt whether closing the section is
 * bearable for creeps already on the path.
 */
#include "level_flow/paths/WPSection.hpp"

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "engine/core/Errors.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/routing/AStar.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "units/UnitCreep.hpp"

namespace {

const NodeTD& NearestWalkable(BuildPlatform& platform, Vec3 point) {
    const NodeTD* node = platform.GetNearestNode(point, NodeFilter::Walkable);
    if (!node) {
        throw ContentError(fmt::format("{}: a path crosses it, but no cell is walkable", platform.Owner().PathName()));
    }
    return *node;
}

bool IsSlanted(Vec3 step) {
    constexpr float Tolerance = 1e-4f;
    return std::abs(step.x) > Tolerance && std::abs(step.z) > Tolerance;
}

// A slanted step passes over the corners of the cells beside it, so a tower within `slantReach` of one counts too.
bool Touches(const std::vector<Vec3>& route, Vec3 tower, float slantReach) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        const Vec3 offset = tower - route[i];
        if (SqrLength(offset) < 1e-10f) return true;
        if (i + 1 < route.size() && Length(offset) < slantReach && IsSlanted(route[i + 1] - route[i])) return true;
    }
    return false;
}

} // namespace

// GetWaypointList writes to the front of wpList, so it needs its one element from the start.
WPSection::WPSection(int index, Path& path, SceneObject& waypoint)
    : index(index), parentPath(&path), wpT(waypoint), wpList(1) {}

WPSection::WPSection(int index, Path& path, BuildPlatform& platform, Vec3 entry, Vec3 exit)
    : WPSection(index, path, platform, entry, std::span(&exit, 1)) {
    branch = false;
}

WPSection::WPSection(int index, Path& path, BuildPlatform& platform, Vec3 entry, std::span<const Vec3> exitPoints)
    : index(index),
      parentPath(&path),
      platform(platform),
      branch(true),
      entryNodeID(NearestWalkable(platform, entry).ID) {
    // For a branch, exits must keep the order of the parent's nextPath, because both are read with
    // the same index.
    for (const Vec3& point : exitPoints) {
        const int nodeID = NearestWalkable(platform, point).ID;
        exits.push_back({nodeID, platform.SearchPath(entryNodeID, nodeID)});
    }
    const auto distanceFromEntry = [&](const Exit& exit) { return Distance(GetEntryPoint(), NodePos(exit.nodeID)); };
    // There must be at least one exit point, since the result of min_element is dereferenced
    // unchecked.
    wpListBypass = {GetEntryPoint(), NodePos(std::ranges::min_element(exits, {}, distanceFromEntry)->nodeID)};
}

Vec3 WPSection::NodePos(int nodeID) const {
    return platform->GetNode(nodeID).GetPos();
}

const WPSection::Exit& WPSection::ExitTo(int nextPathIdx) const {
    // An index outside the exits of a branch, -1 included, makes at() throw.
    return exits.at(branch ? static_cast<std::size_t>(nextPathIdx) : 0);
}

Vec3 WPSection::GetEntryPoint() const {
    return IsPlatform() ? NodePos(entryNodeID) : wpT->Position();
}

Vec3 WPSection::GetExitPoint(int nextPathIdx) const {
    return IsPlatform() ? NodePos(ExitTo(nextPathIdx).nodeID) : GetEntryPoint();
}

const std::vector<Vec3>& WPSection::GetWaypointList(int nextPathIdx, bool bypass) const {
    if (IsPlatform()) return bypass ? wpListBypass : ExitTo(nextPathIdx).route;
    // Refreshed on each call to follow a waypoint that moves; references handed out earlier see
    // the new position too.
    wpList.front() = wpT->Position();
    return wpList;
}

void WPSection::UpdatePlatformPath() {
    bool open = false;
    for (std::size_t i = 0; i < exits.size(); ++i) {
        Exit& exit = exits[i];
        exit.route = platform->SearchPath(entryNodeID, exit.nodeID);
        // One open exit keeps the whole section open, while each following path is told about its
        // own entry.
        open = open || !exit.route.empty();
        if (!branch) continue;
        if (exit.route.empty()) {
            parentPath->nextPath[i]->AddBlockedEntry(*parentPath);
        } else {
            parentPath->nextPath[i]->RemoveBlockedEntry(*parentPath);
        }
    }
    if (open) {
        parentPath->RemoveBlockSec(index);
    } else {
        parentPath->AddBlockSec(index);
    }
    parentPath->UpdateDistance();
}

bool WPSection::IsTouchedBy(Vec3 towerPosition) const {
    // A reach of 0 leaves just the exact hits. With a grid size of 1, 1.15 takes in the cell
    // beside a route point but not the diagonal one at 1.41, which 1.75 does.
    float slantReach = 0;
    if (AStar::EnableDiagonal() || AStar::EnableSmoothing()) {
        slantReach = TowerManager::GetGridSize() * (AStar::EnableFreeSmoothing() ? 1.75f : 1.15f);
    }
    return std::ranges::any_of(exits, [&](const Exit& exit) { return Touches(exit.route, towerPosition, slantReach); });
}

int WPSection::GetUnitNearestNodeID(const UnitCreep& creep) const {
    const Vec3 position = creep.Owner().Position();
    // The walkable filter ignores towers, so either of these nodes may still be blocked by one.
    const NodeTD& ahead = NearestWalkable(*platform, creep.GetTargetPos());
    const NodeTD& behind = NearestWalkable(*platform, creep.GetLastTargetPos());
    // No route starts under a tower that has just been built in the creep's way.
    if (ahead.IsBlocked() != behind.IsBlocked()) return ahead.IsBlocked() ? behind.ID : ahead.ID;
    return Distance(position, ahead.GetPos()) <= Distance(position, behind.GetPos()) ? ahead.ID : behind.ID;
}

std::vector<Vec3> WPSection::GetPathForUnit(const UnitCreep& creep, bool toExit, int blockIdx) const {
    if (!IsPlatform()) return {};
    const int goal = toExit ? ExitTo(parentPath->NextShortestIdx()).nodeID : entryNodeID;
    return platform->SearchPath(GetUnitNearestNodeID(creep), goal, blockIdx);
}

bool WPSection::HasExitPath(const UnitCreep& creep, int blockIdx) const {
    // Either end will do as a way out, and a branch passes without a search.
    return branch || !GetPathForUnit(creep, false, blockIdx).empty() || !GetPathForUnit(creep, true, blockIdx).empty();
}

bool WPSection::CheckForNode(int nodeIdx) const {
    // AStar::Search tests its start before it applies the block, so a block on the entry would go
    // unnoticed there.
    if (nodeIdx == entryNodeID) return false;
    for (std::size_t i = 0; i < exits.size(); ++i) {
        // A tower on an exit closes that exit alone, and an exit towards a path without a valid
        // destination does not count as a way through.
        if (exits[i].nodeID == nodeIdx || (branch && !parentPath->nextPath[i]->hasValidDestination)) continue;
        if (!platform->SearchPath(entryNodeID, exits[i].nodeID, nodeIdx, false).empty()) return true;
    }
    return false;
}

bool WPSection::CheckForNodeAlt(int nodeIdx, PathSpan ignoreList) const {
    if (!Path::HasAlternatePath(*parentPath, ignoreList)) return false;
    const std::set<int>& blocked = parentPath->BlockedSections();
    // It takes two blocks to enclose a stretch, so a first one needs no look at the creeps.
    if (blocked.empty()) return true;

    const int first = *blocked.begin();
    const int last = *blocked.rbegin();
    // The outer blocks already enclose this section.
    if (first < index && index < last) return true;
    // The nearest block bounds the new stretch: with 3 and 6 blocked, section 2 is paired with 3
    // and section 8 with 6.
    const int blockedIdx = index <= first ? first : last;
    return std::ranges::none_of(parentPath->CreepsOnPath(),
                                [&](const UnitCreep* creep) { return WouldTrap(*creep, nodeIdx, blockedIdx); });
}

// With this section and section `blockedIdx` both blocked, a creep must be able to walk away from the stretch that
// they enclose.
bool WPSection::WouldTrap(const UnitCreep& creep, int nodeIdx, int blockedIdx) const {
    const int at = creep.GetWPIdx();
    if (blockedIdx == index) return at == index && !HasExitPath(creep, nodeIdx);

    const bool blockIsBehind = blockedIdx < index;
    // The creep has to leave on the side away from the other block: by the exit if that block is
    // behind, by the entry if it is ahead.
    if (at == index) return GetPathForUnit(creep, blockIsBehind, nodeIdx).empty();
    // nodeIdx belongs to this section's platform, so the search in the other section goes without
    // it.
    if (at == blockedIdx) return parentPath->GetWpSec(blockedIdx).GetPathForUnit(creep, !blockIsBehind).empty();
    // With 2 and 5 blocked, a creep in 3 or 4 has no way out.
    return std::min(index, blockedIdx) < at && at < std::max(index, blockedIdx);
}
