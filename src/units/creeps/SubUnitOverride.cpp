/*
 * Works out what a spawned creep gets from its parent, taking hit points and shield from the full
 * amounts, so that damage to the parent does not lower them.
 */
#include "units/creeps/SubUnitOverride.hpp"

#include "units/UnitCreep.hpp"
#include "units/resources/RscManager.hpp"

namespace {

// A share of 0 is a real 0; only a negative one gives -1.
float Share(float value, float share) {
    return share < 0 ? -1 : value * share;
}

} // namespace

float SubUnitOverride::GetHP(const UnitCreep& unit) const {
    return Share(unit.GetFullHP(), mulHP);
}

float SubUnitOverride::GetSH(const UnitCreep& unit) const {
    return Share(unit.GetFullSH(), mulSH);
}

float SubUnitOverride::GetSpd(const UnitCreep& unit) const {
    return Share(unit.GetSpeed(), mulSpd);
}

int SubUnitOverride::GetExp(const UnitCreep& unit) const {
    // A value of 5 at a share of 0.5 gives 2.5, which rounds to 2.
    return static_cast<int>(RoundHalfEven(Share(static_cast<float>(unit.expGainOnDestroyed), mulExp)));
}

std::optional<std::vector<std::int64_t>> SubUnitOverride::GetRsc(const UnitCreep& unit) const {
    if (mulRsc < 0) return std::nullopt;
    UnitCreep::Reward reward = unit.rscGainOnDestroyed;
    RscManager::ApplyMultiplier(reward, mulRsc);
    return reward;
}
