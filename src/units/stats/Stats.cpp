/*
 * Checks, neutralises and looks up the numbers of a unit, effect or ability. The plain numbers are
 * reached through the member table of `StatValues`, while the resource lists are sized separately
 * by `RscManager`. On-hit lists and their override flags are chosen by attack type through one
 * table of member pointers.
 */
#include "units/stats/Stats.hpp"

#include "engine/core/Log.hpp"
#include "level_flow/databases/Effect_DB.hpp"
#include "units/resources/RscManager.hpp"

namespace {

// Pairs an id list with its override flag, so one index finds both. The rows of `OnHit` must keep
// the order of `AttackType`, which is cast straight to the index.
struct OnHitFields {
    std::vector<int> Stats::*ids;
    bool Stats::*overrides;
};

// By `AttackType`.
constexpr OnHitFields OnHit[] = {
    {&Stats::effectOnHitIDList, &Stats::overrideExistingEffect},
    {&Stats::effectOnHitIDList_AOE, &Stats::overrideExistingEffect_AOE},
    {&Stats::effectOnHitIDList_Mine, &Stats::overrideExistingEffect_Mine},
    {&Stats::effectOnHitIDList_Support, &Stats::overrideExistingEffect_Support},
};

// Negative values are raised to 1 as well as zero; positive ones stay as they are, however small.
void RaiseToOne(float& value, std::string_view warning) {
    if (value > 0) return;
    LogWarning("{}", warning);
    value = 1;
}

} // namespace

// Reaches only the numbers in `Table`, not the lists, flags or damage types that `Stats` adds.
void StatValues::Fill(float value) {
    for (const auto field : Table) this->*field = value;
}

void Stats::VerifyBaseStats(bool checkHP, bool checkCD, bool checkHit) {
    if (checkHP) RaiseToOne(hp, "Unit hp is set as 0. Adjust it to 1 instead");
    if (checkCD) RaiseToOne(cooldown, "Unit cooldown is set to equal or less than 0. Adjust it to 1 instead");
    if (checkHit) RaiseToOne(hit, "Unit/Item hit chance is set to equal or less than 0. Adjust it to 1 instead");
    VerifyRscList(0);
}

void Stats::VerifyRscList(float fillValue) {
    RscManager::MatchRscList(cost, fillValue);
    RscManager::MatchRscList(rscGain, fillValue);
}

// The lists are emptied first so that every entry is filled with the neutral value; without that,
// old entries would survive the resizing. `sellValue` and the on-hit lists keep their contents.
void Stats::Reset(bool isMultiplier) {
    const float neutral = isMultiplier ? 1 : 0;
    Fill(neutral);
    cost.clear();
    rscGain.clear();
    VerifyRscList(neutral);
}

// Everything in the table starts from 0, and the seven numbers named here are then set to 1.
void Stats::ResetAsBaseStat() {
    Reset(false);
    hp = speed = hit = damageMin = damageMax = attackRange = cooldown = 1;
}

const std::vector<int>& Stats::EffectOnHitIDs(AttackType type) const {
    return this->*OnHit[static_cast<int>(type)].ids;
}

bool Stats::OverridesExistingEffect(AttackType type) const {
    return this->*OnHit[static_cast<int>(type)].overrides;
}

void Stats::ValidateEffectIDs(std::string_view place) const {
    for (const OnHitFields& fields : OnHit) {
        for (const int id : this->*fields.ids) {
            if (Effect_DB::GetPrefab(id)) continue;
            throw ContentError(fmt::format("{}: {} has no effect with the id {}", place, Effect_DB::Location, id));
        }
    }
}
