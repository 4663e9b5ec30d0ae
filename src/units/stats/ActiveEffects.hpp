#pragma once

#include <vector>

#include "units/stats/Effect.hpp"

// The effects on one unit, and what they come to together.
class ActiveEffects {
public:
    const std::vector<Effect>& List() const { return allEffectList; }
    bool IsEmpty() const { return allEffectList.empty(); }

    // The sum of the modifiers and the product of the multipliers.
    float Modifier(StatId id) const { return IsEmpty() ? 0 : activeEffectMod.stats[id]; }
    float Multiplier(StatId id) const { return IsEmpty() ? 1 : activeEffectMul.stats[id]; }
    const std::vector<float>& RscGainModifier() const { return activeEffectMod.stats.rscGain; }
    const std::vector<float>& RscGainMultiplier() const { return activeEffectMul.stats.rscGain; }
    bool Stuns() const { return !IsEmpty() && activeEffectMod.stun; }

    void Apply(Effect effect, Unit& unit);
    // Counts one fixed step down and removes what has run out.
    void IterateEffect(const Unit& unit);
    // The endless effects from the supporter's template run out at the next count-down, but for those given at the
    // levels of its like that still support the unit.
    void EndSupportFrom(const Unit& supporter, const std::vector<int>& levelsLeft);
    void Clear(const Unit& unit);

private:
    void UpdateActiveEffect(const Unit& unit);

    std::vector<Effect> allEffectList;
    Effect activeEffectMod;
    Effect activeEffectMul;
};
