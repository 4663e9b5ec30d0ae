#pragma once

#include <vector>

#include "engine/content/Fields.hpp"
#include "engine/core/Ref.hpp"

class Unit;

enum class TargetMode { NearestToDestination, NearestToSelf, MostHP, LeastHP, Random };
ENUM_NAMES(TargetMode, NearestToDestination, NearestToSelf, MostHP, LeastHP, Random)

// Whom a turret attacks. Towers look for creeps and creeps for towers.
class Targeting {
public:
    // The first target that is still in play.
    Unit* GetTarget() const;
    const std::vector<Ref<Unit>>& Targets() const { return attackTargetList; }
    void SetAttackTarget(Unit& tgt) { attackTargetList.assign(1, tgt); }
    void ClearTarget() { attackTargetList.clear(); }

    void CycleTargetMode();
    bool UseDirectionalTargeting() const { return targetingFov > 0 && targetingFov < 360; }

    void SetUp(const Unit& self);
    // Drops the targets that are gone, out of range or out of sight, and fills their places.
    void ScanForTarget(const Unit& self);
    // With `resetTargetOnAttack`, picks afresh once between two attacks.
    void PrepareAttack(const Unit& self);
    void OnAttack() { targetReset = false; }

    TargetMode targetMode = TargetMode::NearestToDestination;
    int targetCountPerAttack = 1;
    bool resetTargetOnAttack = false;
    bool useLOSTargeting = false;
    // A cone, in degrees, turned by `targetingDir` from where the unit faces. It limits picking, not keeping.
    float targetingFov = 360;
    float targetingDir = 0;

private:
    bool CanKeep(const Unit& self, const Unit& target) const;
    bool CanPick(const Unit& self, const Unit& candidate) const;

    std::vector<Ref<Unit>> attackTargetList;
    bool targetReset = true;

    RECORD_FIELDS(Targeting, targetMode, targetCountPerAttack, resetTargetOnAttack, useLOSTargeting, targetingFov,
                  targetingDir)
};
