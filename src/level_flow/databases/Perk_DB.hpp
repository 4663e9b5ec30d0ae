/*
 * Keeps the perks and the icon of perk points in one asset, loaded at first use. The static calls
 * go through `GetDB`, so they throw when the asset is missing.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "level_flow/databases/Database.hpp"
#include "units/perks/Perk.hpp"

class Perk_DB : public ItemDatabase<Perk_DB, Perk> {
public:
    static constexpr std::string_view Location = "DB/PerkDB";

    static std::vector<Perk>& GetList() { return GetDB().perkList; }
    static std::vector<std::string> Labels() { return LabelsOf(GetList(), &TDItem::name); }
    static Ref<Sprite> GetRscIcon() { return GetDB().rscIcon; }
    static void SetRscIcon(Ref<Sprite> icon) { GetDB().rscIcon = icon; }

    // The icon is tied in too, so `CopyFromOldDB` carries it over with the perks.
    auto Lists() { return std::tie(rscIcon, perkList); }
    void Validate() const override {
        for (const Perk& perk : perkList) perk.effect.stats.ValidateEffectIDs(perk.name);
    }

    Ref<Sprite> rscIcon; // of perk points
    std::vector<Perk> perkList;

    FIELDS(Perk_DB, Asset, rscIcon, perkList, copiedFromOldDB)
};
