// One path: its sections, its length and its creeps. PathNetwork.cpp holds what concerns the links between paths.
#include "level_flow/paths/Path.hpp"

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "engine/core/Errors.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/SceneObject.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"

namespace {

// Sums the straight steps between neighbours, so an empty list or a single point has length 0.
float LengthOf(const std::vector<Vec3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

// A platform that has not woken yet is not on its layer.
bool LiesOnPlatform(const SceneObject& waypoint) {
    return waypoint.Layer() == Vorn::GetLayerPlatform() || waypoint.Get<BuildPlatform>();
}

// Looks for ground from 999 above the point to 999 below it. On a miss the point comes back as it
// was, without the height offset.
Vec3 OnTerrain(Vec3 point, float heightOffset) {
    constexpr Vec3 Reach{0, 999, 0};
    const std::optional<RayHit> hit = Physics::CastLine(point + Reach, point - Reach);
    return hit ? hit->point + Direction::Up * heightOffset : point;
}

} // namespace

void Path::Validate() const {
    // One non-null entry is enough, because `FillWP` drops the null ones and turns to the children
    // only when nothing is left.
    const bool listed = std::ranges::any_of(waypointTList, [](const auto& waypoint) { return waypoint != nullptr; });
    if (!listed && Owner().ChildCount() == 0) throw ContentError("a path needs a waypoint");
    // `FitToTerrain` advances by this step until it reaches the next waypoint; a step of 0 would
    // never get there.
    if (fitPathToTerrain && fitPath_stepSize <= 0) throw ContentError("fitPath_stepSize must be above 0");
}

void Path::FillWP() {
    std::erase(waypointTList, nullptr);
    if (waypointTList.empty()) waypointTList.assign(Owner().Children().begin(), Owner().Children().end());
}

// The order matters: the links are pruned before they are registered with the next paths, the
// waypoints are final before sections are built from them, and both lengths are measured over the
// finished sections.
void Path::SetUp() {
    creepOnPath.Clear();
    // Caps the sideways spread just below half a grid cell: with a grid size of 2, an offset of
    // 1.5 becomes 0.9.
    dynamicOffset = std::min(dynamicOffset, TowerManager::GetGridSize() * 0.45f);
    // Drops empty links and links to itself. On a looping path the condition holds for every link,
    // so the list ends up empty.
    std::erase_if(nextPath, [this](const Ref<Path>& next) { return !next || next == this || loop; });
    // Adds to the other path's list, which is why `Init` clears all of those lists before it sets
    // up the first path.
    for (const Ref<Path>& next : nextPath) next->prevPath.push_back({this});
    if (fitPathToTerrain) FitToTerrain();
    BuildSections();
    UpdateDistance(false);
    UpdateDistance(true);
}

void Path::FitToTerrain() {
    std::vector<Ref<SceneObject>> fitted;
    const auto place = [&](Vec3 position) {
        SceneObject& waypoint = SceneObject::Create(fmt::format("wp{}", fitted.size()), &Owner());
        waypoint.SetPosition(position);
        fitted.emplace_back(waypoint);
    };

    // The first point keeps its exact position. A path that leads here may read it before or after
    // this fitting and gets the same place.
    place(GetFirstWP());
    for (std::size_t i = 1; i < waypointTList.size(); ++i) {
        const SceneObject& from = *waypointTList[i - 1];
        SceneObject& to = *waypointTList[i];
        // Next to a platform nothing is sampled, and the waypoint object itself is kept, since
        // `BuildSections` looks for the platform on it.
        if (LiesOnPlatform(from) || LiesOnPlatform(to)) {
            fitted.emplace_back(to);
            continue;
        }
        const Vec3 segment = to.Position() - from.Position();
        float walked = 0;
        do {
            // The last step is cut to end exactly on the waypoint: a segment of length 1 with step
            // 0.4 gets points at 0.4, 0.8 and 1.
            walked = std::min(walked + fitPath_stepSize, Length(segment));
            place(OnTerrain(from.Position() + Normalized(segment) * walked, fitPath_heightOffset));
        } while (walked < Length(segment));
    }
    waypointTList = std::move(fitted);
}

// Makes one section per waypoint, so section and waypoint indices match. A platform becomes a
// crossing only where it has a way in and a way out; as the first waypoint, or the last one of an
// end path, it counts as a plain point.
void Path::BuildSections() {
    wpSecList.clear();
    for (std::size_t i = 0; i < waypointTList.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool isLast = i + 1 == waypointTList.size();
        BuildPlatform* platform = waypointTList[i]->Get<BuildPlatform>();
        if (!platform || i == 0 || (isLast && IsEnd())) {
            wpSecList.emplace_back(index, *this, *waypointTList[i]);
            continue;
        }

        // The route needs the grid now; the platform itself would ask only on its first frame.
        TowerManager::FormatPlatform(*platform);
        platform->AddPath(*this);
        const Vec3 entry = waypointTList[i - 1]->Position();
        if (isLast) {
            std::vector<Vec3> exits;
            exits.reserve(nextPath.size());
            // The exits follow the order of `nextPath`, so an exit index is also the index of the
            // path it leads to. The next path may not be set up yet, but its waypoints are already
            // filled.
            for (const Ref<Path>& next : nextPath) exits.push_back(next->GetFirstWP());
            wpSecList.emplace_back(index, *this, *platform, entry, exits);
        } else {
            wpSecList.emplace_back(index, *this, *platform, entry, waypointTList[i + 1]->Position());
        }
    }
}

const std::vector<Vec3>& Path::GetWP(int idx, bool bypass) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<Vec3> none;
    return idx >= 0 && idx < GetWPCount() ? GetWpSec(idx).GetWaypointList(nextShortestIdx, bypass) : none;
}

// Reads the waypoints and not the sections, so it already works on a path whose sections are not
// built.
Vec3 Path::GetFirstWP() const {
    return waypointTList.at(0)->Position();
}

Vec3 Path::GetLastWP(int nextPathIdx) const {
    // Only a branching end has several exits; otherwise the index is ignored.
    return HasBranchingPlatformEnd() ? wpSecList.back().GetExitPoint(nextPathIdx) : waypointTList.back()->Position();
}

std::vector<Vec3> Path::GetAllWaypointList() const {
    std::vector<Vec3> points;
    for (const WPSection& section : wpSecList) {
        // The entry point stands in for the first point of the route, which is skipped below to
        // avoid a double. A blocked section has no route and adds its entry alone.
        points.push_back(section.GetEntryPoint());
        const std::vector<Vec3>& route = section.GetWaypointList(nextShortestIdx);
        if (!route.empty()) points.insert(points.end(), route.begin() + 1, route.end());
    }
    return points;
}

// The index matters only for walkers on a path with a branching end, where each exit has its own
// length.
float Path::GetDistance(int nextPathIdx, bool bypass) const {
    if (bypass) return cachedDistanceBypass;
    if (!HasBranchingPlatformEnd()) return cachedDistance;
    return cachedDistList.at(static_cast<std::size_t>(nextPathIdx < 0 ? nextShortestIdx : nextPathIdx));
}

// Adds up the gaps between sections and, for walkers, the routes inside them. A branching end has
// no single route, so its part is added per exit: 10 up to the platform and routes of 3 and 5 give
// 13 and 15.
void Path::UpdateDistance(bool bypass) {
    float length = 0;
    for (std::size_t i = 1; i < wpSecList.size(); ++i) {
        const WPSection& section = wpSecList[i];
        length += Distance(wpSecList[i - 1].GetExitPoint(), section.GetEntryPoint());
        if (!bypass && !section.IsBranch()) length += LengthOf(section.GetWaypointList());
    }
    if (bypass) {
        cachedDistanceBypass = length;
        return;
    }

    cachedDistance = length;
    if (!HasBranchingPlatformEnd()) return;
    cachedDistList.clear();
    for (int exit = 0; exit < std::ssize(nextPath); ++exit) {
        cachedDistList.push_back(length + LengthOf(wpSecList.back().GetWaypointList(exit)));
    }
}

void Path::OnCreepEnter(UnitCreep& creep) {
    creepOnPath.Add(creep);
}

void Path::OnCreepExit(UnitCreep& creep) {
    creepOnPath.Remove(creep);
}

// Returns a separate list without creeps that are gone, so it stays intact if creeps enter or
// leave the path while a caller goes through it.
std::vector<UnitCreep*> Path::CreepsOnPath() {
    std::vector<UnitCreep*> creeps;
    for (const Ref<UnitCreep>& creep : creepOnPath.Items()) {
        if (creep) creeps.push_back(creep.Get());
    }
    return creeps;
}

void Path::UpdateCreepPathInBranchingPlatformEnd() {
    // The branching section is the last one, hence the index.
    if (HasBranchingPlatformEnd()) RedirectCreeps(GetWPCount() - 1);
}

void Path::UpdatePlatformPath(const BuildPlatform& platform, const UnitTower* added) {
    for (int i = 0; i < GetWPCount(); ++i) {
        WPSection& section = wpSecList[static_cast<std::size_t>(i)];
        // A new tower matters only to sections that it touches. After a removal, any section on
        // the platform may have gained a shorter way, so all of them are computed again.
        if (!section.Crosses(platform) || (added && !section.IsTouchedBy(added->Owner().Position()))) continue;
        section.UpdatePlatformPath();
        // Must follow the update above, because the creeps are judged by the section's new state.
        RedirectCreeps(i);
    }
}

// Creeps on the section seek a new way across it. If it is shut, those that cannot reach its exit turn back.
void Path::RedirectCreeps(int sectionIdx) {
    const WPSection& section = GetWpSec(sectionIdx);
    // A branching section does not count as shut here, so its creeps are told to seek another way.
    const bool shut = !section.IsBranch() && IsSecBlocked(sectionIdx);
    for (UnitCreep* creep : CreepsOnPath()) {
        const int at = creep->GetWPIdx();
        if (!shut) {
            if (at == sectionIdx) creep->ForceAltPath();
        } else if (at <= sectionIdx && !creep->EnableBypass() && !creep->IsReversing()) {
            if (at == 0 || section.GetPathForUnit(*creep).empty()) creep->Reverse();
        }
    }
}

// A path that does not cross the platform agrees to any node; one that crosses it several times
// needs the consent of each such section.
bool Path::CheckForNode(const BuildPlatform& platform, int nodeIdx) const {
    return std::ranges::all_of(wpSecList, [&](const WPSection& section) {
        return !section.Crosses(platform) || section.CheckForNode(nodeIdx);
    });
}

// Works like `CheckForNode`, but hands each section the paths that may not count as a way round.
bool Path::CheckForNodeAltPath(const BuildPlatform& platform, int nodeIdx, PathSpan ignoreList) const {
    return std::ranges::all_of(wpSecList, [&](const WPSection& section) {
        return !section.Crosses(platform) || section.CheckForNodeAlt(nodeIdx, ignoreList);
    });
}
