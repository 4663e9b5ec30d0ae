/*
 * Implements a castable ability: its readiness, its price, its cooldown and its strike on units.
 * `Activate` counts the use, starts the cooldown and pays, then leaves the strike to a routine
 * that runs on the ability manager. Costs, limits and stats are worked out from the perks at each
 * call, so a new perk counts from the next query on.
 */
#include "units/abilities/Ability.hpp"

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "engine/core/Time.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "units/Unit.hpp"
#include "units/abilities/AbilityManager.hpp"
#include "units/combat/AttackInfo.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"

namespace {

// Creeps come before towers.
std::vector<Ref<Unit>> FindTargets(const Ability& ability, Vec3 pos) {
    const float range = ability.requireTargetSelection ? ability.stats.aoeRange : Infinity;
    std::vector<Ref<Unit>> targets;
    const auto add = [&](const std::vector<Unit*>& units) {
        targets.insert(targets.end(), units.begin(), units.end());
    };
    // A target type of `All` passes both tests and collects both kinds.
    if (!ability.MustTargetFriendly()) add(SpawnManager::GetUnitsWithinRange(pos, range, TargetGroup::All));
    if (!ability.MustTargetHostile()) add(TowerManager::GetUnitsWithinRange(pos, range));
    return targets;
}

// It works on a copy, because a perk may replace the ability meanwhile.
Routine Strike(Ability ability, Vec3 pos) {
    // Targets are looked up after the delay, so the strike hits whoever is in range when it lands,
    // not when it was cast.
    if (ability.effectDelay > 0) co_await Seconds(ability.effectDelay);
    for (const Ref<Unit>& target : FindTargets(ability, pos)) {
        // An earlier hit in this loop may have removed a later target.
        if (!target) continue;
        ability.effectOnTarget.Spawn(target->GetTargetPoint());
        target->ApplyAttack(AttackInfo(ability, *target, false));
    }
}

} // namespace

// The use count is copied too; `Init` is what resets it.
Ability Ability::Clone() const {
    Ability copy = *this;
    copy.currentCD = 0;
    return copy;
}

void Ability::Init(int ID, SceneObject& manager) {
    instanceID = ID;
    useCount = 0;
    currentCD = 0;
    stats.VerifyBaseStats(false, false, true);
    // The indicator may already be an instance under `manager`, as when `Init` runs a second time;
    // it is then kept rather than copied again.
    if (requireTargetSelection && tgtSelectIndicator && !tgtSelectIndicator->IsUnder(manager)) {
        tgtSelectIndicator = Instantiate(*tgtSelectIndicator, &manager);
        tgtSelectIndicator->SetActive(false);
    }
}

void Ability::Activate(Vec3 pos) {
    ++useCount;
    // The cooldown is fixed at the moment of casting; a perk gained later does not shorten the one
    // that is running.
    currentCD = GetCooldown();
    if (AbilityManager::UseRscManagerForCost()) {
        RscManager::SpendRsc(GetCostRsc());
    } else {
        AbilityManager::SpendRsc(GetCost());
    }
    effectOnActivate.Spawn(pos);
    AbilityManager* manager = AbilityManager::GetInstance();
    // The manager hosts the routine because an ability is no component. Without a manager, or with
    // a custom effect, nothing is struck here.
    if (manager && effectType == EffectType::Default) manager->StartRoutine(Strike(*this, pos));
}

Ability::Status Ability::IsReady() const {
    // The order decides which reason is reported when several apply: cooldown, then use limit,
    // then cost.
    if (OnCooldown()) return Status::OnCooldown;
    if (UseLimitReached()) return Status::UseLimitReached;
    const bool affordable = AbilityManager::UseRscManagerForCost() ? RscManager::HasSufficientRsc(GetCostRsc())
                                                                   : AbilityManager::GetRsc() >= GetCost();
    return affordable ? Status::Ready : Status::InsufficientRsc;
}

float Ability::GetCDRatio() const {
    const float cooldown = GetCooldown();
    // With 4 of 10 seconds left this is 0.6. An ability without a cooldown counts as full, which
    // also avoids a division by zero.
    return cooldown > 0 ? 1 - currentCD / cooldown : 1;
}

void Ability::IterateCooldown() {
    // The countdown comes to rest just below zero, which `OnCooldown` takes as finished.
    if (currentCD >= 0) currentCD -= Time::FixedStep;
}

int Ability::GetUseLimit() const {
    // Perks only shift a limit: whether there is one at all is judged by the bare `useLimit`, so a
    // bonus does not impose a limit on an unlimited ability.
    return useLimit + static_cast<int>(RoundHalfEven(PerkManager::GetModAbilityUseLimit(prefabID)));
}

std::string Ability::GetUseLimitText() const {
    return useLimit > 0 ? fmt::format("{}/{}", GetUseLimit() - useCount, GetUseLimit()) : "";
}

int Ability::GetCost() const {
    const float raised = cost + PerkManager::GetModAbilityCost(prefabID);
    // Halves go to the even number: a cost of 10 with a modifier of 3 and a multiplier of 0.5 is
    // 6.5 and becomes 6.
    return static_cast<int>(RoundHalfEven(raised * PerkManager::GetMulAbilityCost(prefabID)));
}

std::vector<float> Ability::GetCostRsc() const {
    std::vector<float> list = stats.cost;
    RscManager::ApplyModifier(list, PerkManager::GetModAbilityCostRsc(prefabID));
    RscManager::ApplyMultiplier(list, PerkManager::GetMulAbilityCostRsc(prefabID));
    return list;
}

float Ability::Resolve(StatId id) const {
    return (stats[id] + PerkManager::GetModAbility(id, prefabID)) * PerkManager::GetMulAbility(id, prefabID);
}

std::vector<Effect> Ability::GetEffectOnHit() const {
    std::vector<Effect> effects = PerkManager::GetAbilityOnHitEff(stats, prefabID);
    int index = 0;
    // Each effect is tagged with its place in the list as well as with the ability.
    for (Effect& effect : effects) effect.SetType(index++, *this);
    return effects;
}
