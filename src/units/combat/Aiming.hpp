#pragma once

#include "engine/content/Fields.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/Routine.hpp"

class SceneObject;
class Unit;

// Turns a unit's turret (yaw) and barrel (pitch), and knows whether they point well enough to fire.
class Aiming {
public:
    struct Goal {
        Vec3 point;
        float elevation = 0; // the launch pitch of the unit's shot
    };

    void SetUp();
    bool HasTurretPivot() const { return static_cast<bool>(turretPivot); }
    bool HasBarrelPivot() const { return static_cast<bool>(barrelPivot); }
    bool IsAimed() const { return aimed; }
    // A turret that snaps, or has no pivot, is always aimed.
    void SetAim(bool flag) { aimed = flag || snapAiming || !turretPivot; }

    // Needs a turret pivot. It touches nothing but this record and its pivots, so a batch job may call it.
    void TurnTowards(const Goal& goal, float deltaTime);

    // Turns the pivots back to their rest, if they have left it, until `unit` has a target again.
    void ReturnToRest(Unit& unit);

    Ref<SceneObject> turretPivot;
    Ref<SceneObject> barrelPivot;
    bool aimInXAxis = true;
    bool snapAiming = true;
    float aimSpeed = 20;

private:
    Routine ResetAim(Ref<Unit> unit);

    Quat turretDefaultRot;
    Quat barrelDefaultRot;
    bool aimed = false;
    bool turretShifted = false;
    RoutineHandle resetingAim;

    RECORD_FIELDS(Aiming, turretPivot, barrelPivot, aimInXAxis, snapAiming, aimSpeed)
};
