/*
 * Tracks the timed effects on a unit and folds them into two summaries, one of additions and one
 * of factors. Apply adds or refreshes an effect, IterateEffect counts the time down and removes
 * what has run out, and EndSupportFrom marks support effects for that removal. Whenever the list
 * gains or loses an entry, UpdateActiveEffect must rebuild both summaries.
 */
#include "units/stats/ActiveEffects.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "units/Unit.hpp"
#include "units/combat/DamageTable.hpp"

namespace {

// Resources that an effect does not list stay as they are.
template <class Combine>
void FoldRscGain(Effect& summary, const Effect& effect, Combine combine) {
    std::vector<float>& total = summary.stats.rscGain;
    const std::vector<float>& part = effect.stats.rscGain;
    // The summary's list keeps its length, so entries of the effect beyond it are left out.
    for (std::size_t i = 0; i < std::min(total.size(), part.size()); ++i) total[i] = combine(total[i], part[i]);
}

} // namespace

void ActiveEffects::Apply(Effect effect, Unit& unit) {
    // Comes before the search for a similar effect, so a mere refresh shows the hit as well.
    effect.hitVisualEffect.Spawn(unit.GetTargetPoint());

    if (!effect.stackable) {
        const auto similar = std::ranges::find_if(allEffectList, [&](const Effect& active) {
            return active.prefabID == effect.prefabID && Effect::FromSimilarSource(active, effect);
        });
        if (similar != allEffectList.end()) {
            // The time is reset, not added: an effect of 5 seconds with 2 left has 5 again. No
            // entry is added, so the summaries need no rebuild.
            similar->durationRemain = effect.duration;
            return;
        }
    }

    if (effect.activeVisualEffect) {
        // The entry keeps the spawned object in place of the template, so that IterateEffect and
        // Clear later unspawn this very object.
        effect.activeVisualEffect = ObjectPoolManager::Spawn(effect.activeVisualEffect, unit.GetTargetPoint(), {});
        effect.activeVisualEffect->SetParent(&unit.Owner());
    }
    effect.durationRemain = effect.duration;
    allEffectList.push_back(std::move(effect));
    UpdateActiveEffect(unit);
}

void ActiveEffects::IterateEffect(const Unit& unit) {
    for (Effect& effect : allEffectList) {
        effect.durationRemain -= Time::FixedStep;
        if (effect.durationRemain <= 0) ObjectPoolManager::Unspawn(effect.activeVisualEffect);
    }
    const auto hasRunOut = [](const Effect& effect) { return effect.durationRemain <= 0; };
    if (std::erase_if(allEffectList, hasRunOut) > 0) UpdateActiveEffect(unit);
}

void ActiveEffects::EndSupportFrom(const Unit& supporter, const std::vector<int>& levelsLeft) {
    for (Effect& effect : allEffectList) {
        const bool fromItsKind = effect.srcPrefabID == supporter.prefabID && effect.FromTower() == supporter.IsTower();
        const bool isSupport = effect.duration == Infinity && (effect.FromTower() || effect.FromCreep());
        // Setting the time to 0 leaves the removal and the rebuild to the next IterateEffect. An
        // effect whose ID is in levelsLeft stays.
        if (isSupport && fromItsKind && std::ranges::count(levelsLeft, effect.ID) == 0) effect.durationRemain = 0;
    }
}

void ActiveEffects::Clear(const Unit& unit) {
    if (IsEmpty()) return;
    for (const Effect& effect : allEffectList) ObjectPoolManager::Unspawn(effect.activeVisualEffect);
    allEffectList.clear();
    UpdateActiveEffect(unit);
}

void ActiveEffects::UpdateActiveEffect(const Unit& unit) {
    activeEffectMod.SetAsModifier(true);
    activeEffectMul.SetAsMultiplier(true);
    for (const Effect& effect : allEffectList) {
        // A stun is kept in activeEffectMod even when it comes from a multiplier effect.
        activeEffectMod.stun |= effect.stun;
        if (effect.IsMultiplier()) {
            activeEffectMul.ApplyMultiplier(effect);
            FoldRscGain(activeEffectMul, effect, std::multiplies());
        } else {
            // Armour counts against damage over time as it does against a hit.
            const float armour = DamageTable::GetModifier(unit.GetArmorType(), effect.stats.damageType);
            activeEffectMod.ApplyModifier(effect, armour);
            FoldRscGain(activeEffectMod, effect, std::plus());
        }
    }
}
