/*
 * Keeps the game's effects in one asset, which is loaded at the first lookup; the inherited
 * lookups by position or `prefabID` and the labels read its list through `GetList`.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "level_flow/databases/Database.hpp"
#include "units/stats/Effect.hpp"

class Effect_DB : public ItemDatabase<Effect_DB, Effect> {
public:
    static constexpr std::string_view Location = "DB/EffectDB";

    static std::vector<Effect>& GetList() { return GetDB().effectList; }
    static std::vector<std::string> Labels() { return LabelsOf(GetList(), &TDItem::name); }

    auto Lists() { return std::tie(effectList); }

    std::vector<Effect> effectList;

    FIELDS(Effect_DB, Asset, effectList, copiedFromOldDB)
};
