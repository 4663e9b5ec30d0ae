#pragma once

#include <vector>

#include "engine/content/Fields.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class SceneObject;
class ShootObject;

// What a turret fires, and from where. The fires of one attack use the shots and the shoot points in turn.
struct Weapon {
    // Without a shoot point, shots leave from `unitObject`.
    void SetUp(SceneObject& unitObject);
    // At least one shot, and no empty entry.
    bool HasEveryShot() const;
    // The one fire of a volley that does the damage; the others are for show.
    int CarryingFire() const;
    float VolleyDuration() const { return shootPointSpacing * static_cast<float>(numOfFireInOneShoot); }
    float ElevationTo(Vec3 point) const;

    std::vector<Ref<ShootObject>> shootObjects;
    std::vector<Ref<SceneObject>> shootPoint;
    float shootPointSpacing = 0.2f; // seconds between two fires
    int numOfFireInOneShoot = 0;

    RECORD_FIELDS(Weapon, shootObjects, shootPoint, shootPointSpacing, numOfFireInOneShoot)
};
