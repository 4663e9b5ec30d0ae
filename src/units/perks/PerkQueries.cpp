// How the purchased perks change stats, costs and effects.
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"

namespace {

// In the order of purchase. An id left over from an earlier scene names no perk.
template <class Visit>
void ForEachPerk(const std::vector<int>& perkIDs, int prefabID, Visit visit) {
    for (const int id : perkIDs) {
        // GetPerk is null for every id when the scene has no manager, so sums then stay 0 and
        // products 1.
        const Perk* perk = PerkManager::GetPerk(id);
        if (perk && perk->CheckID(prefabID)) visit(*perk);
    }
}

template <class ValueOf>
float SumOfModifiers(const std::vector<int>& perkIDs, int prefabID, ValueOf valueOf) {
    float sum = 0;
    // A multiplier perk adds 0 here and a modifier perk multiplies by 1 in ProductOfMultipliers,
    // so a perk counts on one side only. Modifiers 2 and 3 with a multiplier of 1.5 give a sum of
    // 5 and a product of 1.5.
    ForEachPerk(perkIDs, prefabID, [&](const Perk& perk) { sum += perk.IsMultiplier() ? 0 : valueOf(perk); });
    return sum;
}

template <class ValueOf>
float ProductOfMultipliers(const std::vector<int>& perkIDs, int prefabID, ValueOf valueOf) {
    float product = 1;
    ForEachPerk(perkIDs, prefabID, [&](const Perk& perk) { product *= perk.IsMultiplier() ? valueOf(perk) : 1; });
    return product;
}

std::vector<float> PerResource(float value) {
    std::vector<float> list;
    // The list takes the database's length, which a perk's own list must share to be counted by
    // ApplyModifier or ApplyMultiplier.
    RscManager::MatchRscList(list, value);
    return list;
}

// Walks the perks once, gathering appended ids and remembering the latest non-empty override. With
// ids {1} in the stats, a perk appending 2 and later ones overriding with {5} and then {6}, the
// result is 6 alone; without the overrides it is 1, 2.
std::vector<Effect> OnHitEffects(const std::vector<int>& perkIDs, AttackType type, const Stats& stats, int prefabID) {
    const std::vector<int>* replacement = nullptr;
    std::vector<int> ids = stats.EffectOnHitIDs(type);
    ForEachPerk(perkIDs, prefabID, [&](const Perk& perk) {
        const std::vector<int>& offered = perk.effect.stats.EffectOnHitIDs(type);
        if (!perk.effect.stats.OverridesExistingEffect(type)) {
            ids.insert(ids.end(), offered.begin(), offered.end());
        } else if (!offered.empty()) {
            // An override that offers no ids never gets here, so it cannot strip the existing
            // effects.
            replacement = &offered;
        }
    });

    std::vector<Effect> effects;
    for (const int id : replacement ? *replacement : ids) effects.push_back(Effect::WithID(id).ModifyWithPerk());
    return effects;
}

} // namespace

float PerkManager::Sum(const IDs& perkIDs, StatId id, int prefabID) {
    return SumOfModifiers(perkIDs, prefabID, [id](const Perk& perk) { return perk.effect.stats[id]; });
}

float PerkManager::Product(const IDs& perkIDs, StatId id, int prefabID) {
    return ProductOfMultipliers(perkIDs, prefabID, [id](const Perk& perk) { return perk.effect.stats[id]; });
}

std::vector<float> PerkManager::Sum(const IDs& perkIDs, AmountList list, int prefabID) {
    std::vector<float> sum = PerResource(0);
    ForEachPerk(perkIDs, prefabID, [&](const Perk& perk) {
        if (!perk.IsMultiplier()) RscManager::ApplyModifier(sum, perk.effect.stats.*list);
    });
    return sum;
}

std::vector<float> PerkManager::Product(const IDs& perkIDs, AmountList list, int prefabID) {
    std::vector<float> product = PerResource(1);
    ForEachPerk(perkIDs, prefabID, [&](const Perk& perk) {
        if (perk.IsMultiplier()) RscManager::ApplyMultiplier(product, perk.effect.stats.*list);
    });
    return product;
}

float PerkManager::GetModAbilityCost(int prefabID) {
    // costMul serves two queries: in a modifier perk it is an amount to add, in a multiplier perk
    // the factor that GetMulAbilityCost reads.
    return SumOfModifiers(aPIDList, prefabID, std::mem_fn(&Perk::costMul));
}

float PerkManager::GetMulAbilityCost(int prefabID) {
    return ProductOfMultipliers(aPIDList, prefabID, std::mem_fn(&Perk::costMul));
}

float PerkManager::GetModAbilityUseLimit(int prefabID) {
    return SumOfModifiers(aPIDList, prefabID, std::mem_fn(&Perk::gain));
}

float PerkManager::GetPerkCostMul(int prefabID) {
    float factor = 1;
    // Price perks are not split by IsMultiplier; each one that matches supplies a factor, so 0.5
    // and 0.8 make 0.4.
    ForEachPerk(pPIDList, prefabID, [&](const Perk& perk) { factor *= perk.GetCostMul(prefabID); });
    return factor;
}

std::vector<float> PerkManager::GetPerkCost(int prefabID) {
    std::vector<float> factors = PerResource(1);
    ForEachPerk(pPIDList, prefabID,
                [&](const Perk& perk) { RscManager::ApplyMultiplier(factors, perk.GetCost(prefabID)); });
    return factors;
}

std::vector<Effect> PerkManager::GetUnitOnHitEff(AttackType type, const Stats& stats, int prefabID) {
    return OnHitEffects(uPIDList, type, stats, prefabID);
}

std::vector<Effect> PerkManager::GetAbilityOnHitEff(const Stats& stats, int prefabID) {
    return OnHitEffects(aPIDList, AttackType::Turret, stats, prefabID);
}

// All modifiers are added before any multiplier counts, as for a unit's stats.
void PerkManager::ModifyEffect(Effect& eff) {
    // Two passes keep the order of purchase from mattering: a value of 10 with +5 and x2 becomes
    // 30 even when the multiplier was bought first, where a single pass would give 25.
    ForEachPerk(ePIDList, eff.prefabID, [&](const Perk& perk) {
        if (!perk.IsMultiplier()) eff.ApplyModifier(perk.effect);
    });
    ForEachPerk(ePIDList, eff.prefabID, [&](const Perk& perk) {
        if (perk.IsMultiplier()) eff.ApplyMultiplier(perk.effect);
    });
}
