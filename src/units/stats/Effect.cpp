#include "units/stats/Effect.hpp"

#include <fmt/core.h>

#include "engine/content/EnumNames.hpp"
#include "engine/content/Json.hpp"
#include "level_flow/databases/Effect_DB.hpp"
#include "units/Unit.hpp"
#include "units/perks/PerkManager.hpp"

namespace {
// Building and selling times are a matter for perks alone.
template <class Fold>
void ForEachFoldedStat(Fold fold) {
    for (auto i = static_cast<std::size_t>(StatId::HP); i < StatCount; ++i) fold(static_cast<StatId>(i));
}
} // namespace

const Effect& Effect::WithID(int prefabID) {
    if (const Effect* effect = Effect_DB::GetPrefab(prefabID)) return *effect;
    throw ContentError(fmt::format("{} has no effect with the id {}", Effect_DB::Location, prefabID));
}

void Effect::SetAsModifier(bool reset) {
    effType = EffType::Modifier;
    if (reset) Reset(false);
}

void Effect::SetAsMultiplier(bool reset) {
    effType = EffType::Multiplier;
    if (reset) Reset(false);
}

void Effect::Reset(bool isPerkEffect) {
    stun = false;
    stats.Reset(IsMultiplier());
    if (isPerkEffect) duration = IsMultiplier() ? 1 : 0;
}

void Effect::SetType(int id, const Unit& unit) {
    ID = id;
    srcType = unit.IsTower() ? SrcType::Tower : SrcType::Creep;
    srcPrefabID = unit.prefabID;
}

bool Effect::FromSimilarSource(const Effect& eff1, const Effect& eff2) {
    return eff1.ID == eff2.ID && eff1.srcType == eff2.srcType && eff1.srcPrefabID == eff2.srcPrefabID;
}

Effect Effect::ModifyWithPerk() const {
    Effect modified = *this;
    PerkManager::ModifyEffect(modified);
    return modified;
}

void Effect::ApplyModifier(const Effect& effMod, float hpRateMultiplier) {
    stun |= effMod.stun;
    duration += effMod.duration;
    ForEachFoldedStat([&](StatId id) { stats[id] += effMod.stats[id] * (id == StatId::HPRate ? hpRateMultiplier : 1); });
}

void Effect::ApplyMultiplier(const Effect& effMul) {
    stun |= effMul.stun;
    duration *= effMul.duration;
    ForEachFoldedStat([&](StatId id) { stats[id] *= effMul.stats[id]; });
}

Effect::EffType Effect::EffTypeIn(const Json& fields, EffType otherwise) {
    const Json* field = fields.Find("effType");
    const std::string* name = field ? field->As<std::string>() : nullptr;
    return name ? ParseEnum<EffType>(*name).value_or(otherwise) : otherwise;
}

void Effect::BeforeReading(const Json& fields) {
    effType = EffTypeIn(fields, effType);
    stats.Fill(IsMultiplier() ? 1 : 0);
}
