/*
 * Keeps the abilities and the icon of their energy in one database asset, reached through static
 * functions. GetList returns a reference, so changes made through it reach the database itself.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "level_flow/databases/Database.hpp"
#include "units/abilities/Ability.hpp"

class Ability_DB : public ItemDatabase<Ability_DB, Ability> {
public:
    static constexpr std::string_view Location = "DB/AbilityDB";

    static std::vector<Ability>& GetList() { return GetDB().abilityList; }
    static std::vector<std::string> Labels() { return LabelsOf(GetList(), &TDItem::name); }
    static Ref<Sprite> GetRscIcon() { return GetDB().rscIcon; }
    static void SetRscIcon(Ref<Sprite> icon) { GetDB().rscIcon = icon; }

    // The tuple holds references, so writing to it changes these fields, and it must not outlive
    // the database.
    auto Lists() { return std::tie(rscIcon, abilityList); }
    void Validate() const override {
        for (const Ability& ability : abilityList) ability.stats.ValidateEffectIDs(ability.name);
    }

    Ref<Sprite> rscIcon; // of ability energy
    std::vector<Ability> abilityList;

    FIELDS(Ability_DB, Asset, rscIcon, abilityList, copiedFromOldDB)
};
