#pragma once

#include <vector>

#include "units/stats/Effect.hpp"

// One attack, rolled when it is launched. It travels with its shot and is spent by `Unit::ApplyAttack`.
struct AttackInfo {
    // `type` is a turret, area or mine attack.
    AttackInfo(Unit& sUnit, Unit& tUnit, AttackType type, bool useAOE);
    AttackInfo(const Ability& ability, Unit& tUnit, bool useAOE);
    explicit AttackInfo(float dmg) : damage(dmg), hit(true) {}

    bool UseEffect() const { return !effectList.empty(); }

    Ref<Unit> srcUnit; // none for an ability
    Ref<Unit> tgtUnit;
    float damageMin = 0;
    float damageMax = 0;
    float aoeRange = 0;
    float critChance = 0;
    float critMultiplier = 0;
    std::vector<Effect> effectList;
    float damage = 0; // negative heals
    bool hit = false;
    bool critical = false;

private:
    void RollDamage();
    void ApplyDefences(const Unit& target, int damageType);
};
