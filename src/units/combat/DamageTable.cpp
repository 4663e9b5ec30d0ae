/*
 * Keeps process-wide copies of the armour and damage type lists and looks up factors in them. The
 * getters call `Init` first, so callers need no set-up of their own.
 */
#include "units/combat/DamageTable.hpp"

#include "engine/core/Log.hpp"
#include "level_flow/databases/DamageTable_DB.hpp"

namespace {

bool& init = ProcessWide(false);
auto& armorTypeList = ProcessWide<std::vector<ArmorType>>();
auto& damageTypeList = ProcessWide<std::vector<DamageType>>();

} // namespace

void DamageTable::Init() {
    // The flag is set before loading, so a failed load is not tried again here; only a direct call
    // of `LoadPrefab` does that.
    if (!std::exchange(init, true)) LoadPrefab();
}

void DamageTable::LoadPrefab() {
    const DamageTable_DB* table = DamageTable_DB::LoadDB();
    if (!table) return LogWarning("Loading Damage Table failed");
    armorTypeList = table->armorTypeList;
    damageTypeList = table->damageTypeList;
}

float DamageTable::GetModifier(int armorID, int dmgID) {
    Init();
    // Clamping comes before the cast, which would turn -1 into a huge index.
    const auto armor = static_cast<std::size_t>(std::max(armorID, 0));
    const auto damage = static_cast<std::size_t>(std::max(dmgID, 0));
    return armor < armorTypeList.size() && damage < damageTypeList.size() ? armorTypeList[armor].modifiers[damage] : 1;
}

const std::vector<ArmorType>& DamageTable::GetAllArmorType() {
    Init();
    return armorTypeList;
}

const std::vector<DamageType>& DamageTable::GetAllDamageType() {
    Init();
    return damageTypeList;
}
