#pragma once

#include <cstddef>

// Every number that effects and perks can change. The suffix names the function a number belongs to; those without
// one are the unit's own or its turret's.
enum class StatId {
    // clang-format off
    BuildDur, SellDur,
    HP, SH, SHRegen, SHStagger, HPRate, SHRate, Speed, Dodge, DmgReduc, CritReduc,
    Hit, DmgMin, DmgMax, AttackRange, AOE, CD, Crit, CritMul, EffOnHitChance,
    Hit_AOE, DmgMin_AOE, DmgMax_AOE, AttackRange_AOE, CD_AOE, Crit_AOE, CritMul_AOE, EffOnHitChance_AOE,
    Hit_Mine, DmgMin_Mine, DmgMax_Mine, AOE_Mine, CD_Mine, Crit_Mine, CritMul_Mine, EffOnHitChance_Mine,
    AttackRange_Support, CD_Rsc,
    // clang-format on
};
inline constexpr std::size_t StatCount = static_cast<std::size_t>(StatId::CD_Rsc) + 1;

// The functions through which a unit acts on others. Each has on-hit effects of its own.
enum class AttackType { Turret, AOE, Mine, Support };
