/*
 * Rolls an attack's whole outcome at launch and keeps it in one record. For a unit, the attack
 * type picks the stats to read and a miss ends the work at once; an ability supplies its own
 * figures. Both ways then share `RollDamage` and `ApplyDefences`, in that order, since the second
 * scales what the first wrote.
 */
#include "units/combat/AttackInfo.hpp"

#include <optional>

#include "engine/core/Random.hpp"
#include "units/Unit.hpp"
#include "units/abilities/Ability.hpp"
#include "units/combat/DamageTable.hpp"

namespace {

struct AttackStats {
    StatId hit, damageMin, damageMax, critChance, critMultiplier, effectChance;
    // Empty for an area attack, whose `aoeRange` therefore stays 0 even with `useAOE`.
    std::optional<StatId> splash;
};

AttackStats StatsOf(AttackType type) {
    using enum StatId;
    switch (type) {
        case AttackType::AOE: return {Hit_AOE, DmgMin_AOE, DmgMax_AOE, Crit_AOE, CritMul_AOE, EffOnHitChance_AOE};
        case AttackType::Mine:
            return {Hit_Mine, DmgMin_Mine, DmgMax_Mine, Crit_Mine, CritMul_Mine, EffOnHitChance_Mine, AOE_Mine};
        default: return {Hit, DmgMin, DmgMax, Crit, CritMul, EffOnHitChance, AOE};
    }
}

} // namespace

AttackInfo::AttackInfo(Unit& sUnit, Unit& tUnit, AttackType type, bool useAOE) : srcUnit(sUnit), tgtUnit(tUnit) {
    const AttackStats ids = StatsOf(type);
    // With a hit chance of 0.9 and a dodge of 0.2, a draw above 0.7 misses. The record then keeps
    // its defaults: no hit, no damage, no effects.
    if (!tUnit.canBeAttacked || Random::Value() > sUnit.Resolve(ids.hit) - tUnit.GetDodge()) return;

    hit = true;
    damageMin = sUnit.Resolve(ids.damageMin);
    damageMax = sUnit.Resolve(ids.damageMax);
    if (useAOE && ids.splash) aoeRange = sUnit.Resolve(*ids.splash);
    critChance = sUnit.Resolve(ids.critChance);
    critMultiplier = tUnit.GetImmunedToCrit() ? 0 : sUnit.Resolve(ids.critMultiplier);
    if (Random::Value() < sUnit.Resolve(ids.effectChance)) effectList = sUnit.GetEffectOnHit(type);
    RollDamage();
    ApplyDefences(tUnit, sUnit.GetDamageType());
}

// An ability draws for its hit last, so even a miss has its damage and its effects.
AttackInfo::AttackInfo(const Ability& ability, Unit& tUnit, bool useAOE) : tgtUnit(tUnit) {
    if (!tUnit.canBeAttacked) return;

    damageMin = ability.GetDamageMin();
    damageMax = ability.GetDamageMax();
    if (useAOE) aoeRange = ability.GetAOERange();
    critChance = ability.GetCrit();
    critMultiplier = tUnit.GetImmunedToCrit() ? 0 : ability.GetCritMultiplier();
    if (Random::Value() < ability.GetEffectOnHitChance()) effectList = ability.GetEffectOnHit();
    RollDamage();
    // Healing is negative damage and skips the defences, so armour does not change it.
    if (damage > 0) ApplyDefences(tUnit, ability.GetDamageType());
    hit = Random::Value() < ability.GetHit() - tUnit.GetDodge();
}

// Late damage is far beyond any integer's range, so it is rounded as a float.
void AttackInfo::RollDamage() {
    critical = Random::Value() < critChance;
    // Rounding comes before the multiplier: a draw of 12.5 becomes 12, and a critical multiplier
    // of 2 makes it 24.
    damage = RoundHalfEven(Random::Range(damageMin, damageMax)) * (critical ? critMultiplier : 1);
}

void AttackInfo::ApplyDefences(const Unit& target, int damageType) {
    damage *= DamageTable::GetModifier(target.GetArmorType(), damageType);
    damage *= 1 - target.GetDmgReduction();
}
