/*
 * Rejects a damage table in which an armour has fewer factors than there are damage types.
 */
#include "level_flow/databases/DamageTable_DB.hpp"

#include <fmt/core.h>

void DamageTable_DB::Validate() const {
    for (const ArmorType& armor : armorTypeList) {
        if (armor.modifiers.size() >= damageTypeList.size()) continue;
        // With 3 damage types and 2 factors, index 2 names the first type left without one.
        throw ContentError(fmt::format("the armour \"{}\" has no factor for the damage type \"{}\"", armor.name,
                                       damageTypeList[armor.modifiers.size()].name));
    }
}
