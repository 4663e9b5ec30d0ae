/*
 * Turns the pivots towards a goal while there is a target and eases them back afterwards. `SetUp`
 * must run first, as it records the local rotations that count as rest. `TurnTowards` marks the
 * turret as shifted, and that mark is what lets `ReturnToRest` start its routine.
 */
#include "units/combat/Aiming.hpp"

#include "engine/core/Time.hpp"
#include "units/Unit.hpp"

namespace {

constexpr float AimedWithinDegrees = 5;
constexpr float AtRestWithinDegrees = 1;

// True once the pivot is at rest.
bool Relax(SceneObject& pivot, const Quat& rest, float share) {
    pivot.SetLocalRotation(Lerp(pivot.LocalRotation(), rest, share));
    return Angle(pivot.LocalRotation(), rest) < AtRestWithinDegrees;
}

} // namespace

void Aiming::SetUp() {
    SetAim(false);
    if (turretPivot) turretDefaultRot = turretPivot->LocalRotation();
    if (barrelPivot) barrelDefaultRot = barrelPivot->LocalRotation();
}

void Aiming::TurnTowards(const Goal& goal, float deltaTime) {
    const auto turn = [&](SceneObject& pivot, const Quat& wanted, float speed) {
        pivot.SetRotation(snapAiming ? wanted : Lerp(pivot.Rotation(), wanted, speed * deltaTime));
    };
    turretShifted = true;

    const Vec3 offset = goal.point - turretPivot->Position();
    // The height is dropped so that the turret only yaws; the pitch is left to the barrel.
    const Quat heading = LookRotation({offset.x, 0, offset.z});
    turn(*turretPivot, heading, aimSpeed);
    // Only the turret's yaw decides this, so a barrel that is still pitching does not hold back
    // fire.
    if (!snapAiming) aimed = Angle(turretPivot->Rotation(), heading) < AimedWithinDegrees;

    if (!aimInXAxis || !barrelPivot) return;
    turn(*barrelPivot, LookRotation(goal.point - barrelPivot->Position()) * Euler(goal.elevation, 0, 0), aimSpeed * 2);
}

void Aiming::ReturnToRest(Unit& unit) {
    if (turretShifted && turretPivot && !resetingAim.IsRunning()) resetingAim = unit.StartRoutine(ResetAim(unit));
}

Routine Aiming::ResetAim(Ref<Unit> unit) {
    turretShifted = false;
    while (!unit->HasTarget()) {
        const float share = aimSpeed * Time::Delta();
        // A turret pivot that is the unit's own object is not turned back.
        const bool turretDone = turretPivot == &unit->Owner() || Relax(*turretPivot, turretDefaultRot, share * 0.5f);
        const bool barrelDone = !barrelPivot || Relax(*barrelPivot, barrelDefaultRot, share * 0.25f);
        if (turretDone && barrelDone) break;
        co_await NextFrame();
    }
}
