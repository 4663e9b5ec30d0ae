#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class BuildPlatform;
class SceneObject;
class UnitTower;

// A slot of the board, or what a pick at a screen point found.
struct SelectInfo {
    // A slot. What may be built on it is settled here, once.
    SelectInfo(BuildPlatform& platform, SceneObject* obj, int nodeID, bool unlocked);
    // A free point that can be built on.
    explicit SelectInfo(Vec3 point) : buildPoint(point) {}
    // A failed pick, with or without the point that the ray met.
    SelectInfo(std::string text, Vec3 point)
        : invalidPoint(true), hasWorldPoint(true), invalidText(std::move(text)), buildPoint(point) {}
    explicit SelectInfo(std::string text) : invalidPoint(true), invalidText(std::move(text)) {}

    Vec3 GetPos() const;
    // Upright, turned as the platform is.
    Quat GetRot() const;
    UnitTower* GetTower() const;
    bool IsOccupied() const;
    bool HasValidPoint() const { return !invalidPoint; }
    bool HasWorldPoint() const { return !invalidPoint || hasWorldPoint; }
    bool CanBuildTower(int towerPID) const;
    bool AvailableForBuild() const;
    // A unit here would leave some path without a route.
    bool PathBlocked() const;
    const std::vector<Ref<UnitTower>>& GetBuildableList() const { return buildableList; }

    Ref<BuildPlatform> platform;
    Ref<SceneObject> obj;
    int nodeID = -1;
    // Only an open slot has this set.
    bool unlocked = false;
    bool invalidPoint = false;
    bool hasWorldPoint = false;
    std::string invalidText;
    std::vector<Ref<UnitTower>> buildableList;
    Vec3 buildPoint;
};
