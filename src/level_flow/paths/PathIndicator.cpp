/*
 * Redraws a line along the shortest way whenever a tower event arrives, starting a routine that
 * waits before it reads the paths. The texture scrolls separately on each frame.
 */
#include "level_flow/paths/PathIndicator.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/LineRenderer.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/paths/Path.hpp"

void PathIndicator::UpdatePath() {
    StartRoutine(RedrawAfterRerouting());
}

void PathIndicator::OnEnabled() {
    Vorn::onNewTowerE.Connect(*this, [this](UnitTower*) { UpdatePath(); });
}

void PathIndicator::OnFrame() {
    // Computed from the clock, not added up, so the speed does not depend on the frame rate.
    rend->textureOffset = {-scrollSpeed * static_cast<float>(Time::Now()), 0};
}

void PathIndicator::OnDisabled() {
    Vorn::onNewTowerE.Disconnect(*this);
}

void PathIndicator::Validate() const {
    if (!path || !rend) throw ContentError("a path indicator needs a path and a line");
}

// Platforms re-route one frame after a tower has changed.
Routine PathIndicator::RedrawAfterRerouting() {
    co_await NextFrame();
    co_await NextFrame();
    std::vector<Vec3>& points = rend->points;
    points.clear();
    // Follows the chosen continuation of each path and stops at an end, which includes a looping
    // path.
    for (const Path* leg = path.Get(); leg; leg = leg->IsEnd() ? nullptr : leg->GetNextShortestPath()) {
        const std::vector<Vec3> waypoints = leg->GetAllWaypointList();
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        // Closes the drawn loop, since these creeps walk back to the first waypoint.
        if (leg->loop && !leg->warpToStart) points.push_back(leg->GetFirstWP());
    }
}
