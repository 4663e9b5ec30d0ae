#pragma once

#include "level_flow/databases/Ability_DB.hpp"
#include "level_flow/databases/DamageTable_DB.hpp"
#include "level_flow/databases/Effect_DB.hpp"
#include "level_flow/databases/Perk_DB.hpp"
#include "level_flow/databases/Rsc_DB.hpp"
#include "level_flow/databases/UnitDatabases.hpp"

// The types of the older assets, which only `CopyFromOldDB` reads. They hold the same lists as their successors.
// clang-format off
struct TowerDB final : Tower_DB { FIELDS(TowerDB, Tower_DB) };
struct CreepDB final : Creep_DB { FIELDS(CreepDB, Creep_DB) };
struct AbilityDB final : Ability_DB { FIELDS(AbilityDB, Ability_DB) };
struct PerkDB final : Perk_DB { FIELDS(PerkDB, Perk_DB) };
struct EffectDB final : Effect_DB { FIELDS(EffectDB, Effect_DB) };
struct RscDB final : Rsc_DB { FIELDS(RscDB, Rsc_DB) };
struct DamageTableDB final : DamageTable_DB { FIELDS(DamageTableDB, DamageTable_DB) };
// clang-format on
