/*
 * Holds the armour types and damage types, with each armour's damage factors stored as a row.
 * Factors and damage types are paired by position alone, which Validate relies on when it names a
 * missing one.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "level_flow/databases/Database.hpp"

struct DAType {
    std::string name;

    RECORD_FIELDS(DAType, name)
};

using DamageType = DAType;

struct ArmorType : DAType {
    std::vector<float> modifiers; // one factor per damage type

    FIELDS(ArmorType, DAType, modifiers)
};

class DamageTable_DB : public Database<DamageTable_DB> {
public:
    static constexpr std::string_view Location = "DB/DamageTableDB";

    static std::vector<ArmorType>& GetArmorList() { return GetDB().armorTypeList; }
    static std::vector<DamageType>& GetDamageList() { return GetDB().damageTypeList; }
    static std::vector<std::string> ArmorLabels() { return LabelsOf(GetArmorList(), &DAType::name); }
    static std::vector<std::string> DamageLabels() { return LabelsOf(GetDamageList(), &DAType::name); }

    auto Lists() { return std::tie(armorTypeList, damageTypeList); }
    void Validate() const override;

    std::vector<ArmorType> armorTypeList;
    // Order matters: a type inserted at index 1 needs a factor inserted at index 1 in every
    // armour, or later factors apply to the wrong types.
    std::vector<DamageType> damageTypeList;

    FIELDS(DamageTable_DB, Asset, armorTypeList, damageTypeList, copiedFromOldDB)
};
