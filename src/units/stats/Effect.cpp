/*
 * Builds, labels and combines the timed stat changes that units carry. An effect's type decides
 * its neutral value, 0 for a modifier and 1 for a multiplier, so the type has to be known before
 * the stats are reset or filled. Folding then adds modifiers to a modifier total and multiplies
 * multipliers into a multiplier total.
 */
#include "units/stats/Effect.hpp"

#include <fmt/core.h>

#include "engine/content/ReadValue.hpp"
#include "engine/render/Sprite.hpp"
#include "level_flow/databases/Effect_DB.hpp"
#include "units/Unit.hpp"
#include "units/abilities/Ability.hpp"
#include "units/perks/PerkManager.hpp"

namespace {

// Building and selling times are a matter for perks alone.
template <class Fold>
void ForEachFoldedStat(Fold fold) {
    // Starting at `HP` skips `BuildDur` and `SellDur` only because they stand before it in
    // `StatId`; another entry placed ahead of `HP` would be skipped too.
    for (auto i = static_cast<std::size_t>(StatId::HP); i < StatCount; ++i) fold(static_cast<StatId>(i));
}

} // namespace

const Effect& Effect::WithID(int prefabID) {
    if (const Effect* effect = Effect_DB::GetPrefab(prefabID)) return *effect;
    throw ContentError(fmt::format("{} has no effect with the id {}", Effect_DB::Location, prefabID));
}

// The type is set before the reset, because `Reset` picks 0 or 1 by it.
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

void Effect::SetType(int id, const Ability& ability) {
    ID = id;
    srcType = SrcType::Ability;
    srcPrefabID = ability.prefabID;
}

// The level counts as well: the same tower template at levels 1 and 2 gives two different sources.
bool Effect::FromSimilarSource(const Effect& eff1, const Effect& eff2) {
    return eff1.ID == eff2.ID && eff1.srcType == eff2.srcType && eff1.srcPrefabID == eff2.srcPrefabID;
}

Effect Effect::ModifyWithPerk() const {
    Effect modified = *this;
    PerkManager::ModifyEffect(modified);
    return modified;
}

// Only the health rate is scaled: an `hpRate` of -4 with a multiplier of 0.5 adds -2. The resource
// lists and on-hit ids are not folded.
void Effect::ApplyModifier(const Effect& effMod, float hpRateMultiplier) {
    stun |= effMod.stun;
    duration += effMod.duration;
    ForEachFoldedStat(
        [&](StatId id) { stats[id] += effMod.stats[id] * (id == StatId::HPRate ? hpRateMultiplier : 1); });
}

void Effect::ApplyMultiplier(const Effect& effMul) {
    stun |= effMul.stun;
    duration *= effMul.duration;
    ForEachFoldedStat([&](StatId id) { stats[id] *= effMul.stats[id]; });
}

void Effect::ReadFrom(const Json& fields, Reader& reader) {
    // The first reading finds the type, wherever it stands among the fields.
    ReadFields(fields, *this, reader);
    // Wipes the defaults, such as an `hp` of 5, which would otherwise act as a fivefold
    // multiplier. The second reading puts back the stats that the content names.
    stats.Fill(IsMultiplier() ? 1 : 0);
    ReadFields(fields, *this, reader);
}
