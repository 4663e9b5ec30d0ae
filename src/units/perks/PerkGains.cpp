// The bonuses that perks put on gains.
#include <array>

#include "engine/core/Log.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"

namespace {

// One part for every resource, which outlives the scene, and one part for each.
struct GainBonus {
    int mod = 0;
    float mul = 1;
    std::vector<int> modList;
    std::vector<float> mulList;

    // An index past the end of a list adds nothing, so only the shared part counts until
    // ResetGainLists has sized the lists. With mod 2 and modList {3}, Mod(0) is 5 and Mod(1) is 2.
    float Mod(std::size_t i) const { return static_cast<float>(mod + (i < modList.size() ? modList[i] : 0)); }
    float Mul(std::size_t i) const { return mul * (i < mulList.size() ? mulList[i] : 1); }
};

auto& gainBonuses = ProcessWide<std::array<GainBonus, 4>>();

GainBonus& BonusOn(GainType type) {
    return gainBonuses[static_cast<std::size_t>(type)];
}

int WithBonus(int gain, const PerkManager::WaveClearedBonus& bonus) {
    // The gain is rounded before mod is added: with mul 1.5 and mod 2, a gain of 5 becomes 7.5,
    // then 8, then 10.
    return static_cast<int>(RoundHalfEven(bonus.mul * static_cast<float>(gain))) + bonus.mod;
}

} // namespace

void PerkManager::ResetGainLists() {
    const auto count = static_cast<std::size_t>(RscManager::GetResourceCount());
    for (GainBonus& bonus : gainBonuses) {
        bonus.modList.assign(count, 0);
        bonus.mulList.assign(count, 1);
    }
}

void PerkManager::AddRscGainMod(GainType type, int val) {
    BonusOn(type).mod += val;
    if (type == GainType::Generic) LogInfo("{}", BonusOn(type).mod);
}

void PerkManager::AddRscGainModList(GainType type, const std::vector<float>& list) {
    // modList holds whole numbers, so a modifier of 1.9 adds 1. A list whose length differs from
    // modList's changes nothing.
    RscManager::ApplyModifier(BonusOn(type).modList, list);
}

void PerkManager::AddRscGainMul(GainType type, float val) {
    BonusOn(type).mul *= val;
}

void PerkManager::AddRscGainMulList(GainType type, const std::vector<float>& list) {
    RscManager::ApplyMultiplier(BonusOn(type).mulList, list);
}

float PerkManager::GetGlobalRscGainMod(int idx) {
    return BonusOn(GainType::Generic).Mod(static_cast<std::size_t>(idx));
}

float PerkManager::GetGlobalRscGainMul(int idx) {
    return BonusOn(GainType::Generic).Mul(static_cast<std::size_t>(idx));
}

void PerkManager::ApplyRscGain(GainType type, std::vector<float>& list) {
    if (!instance) return;
    const GainBonus none;
    const GainBonus& global = BonusOn(GainType::Generic);
    // A generic gain takes its bonus from global alone; reading it as own too would count it
    // twice.
    const GainBonus& own = type == GainType::Generic ? none : BonusOn(type);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Modifiers are summed before the multipliers apply: 10 with modifiers 2 and 3 and
        // multipliers 1.5 and 2 becomes 15 x 3 = 45.
        list[i] = (list[i] + (global.Mod(i) + own.Mod(i))) * (own.Mul(i) * global.Mul(i));
    }
}

int PerkManager::GetLifeGainOnWaveCleared(int gain) {
    return WithBonus(gain, lifeGainOnWaveCleared);
}

int PerkManager::GetAbRscGainOnWaveCleared(int gain) {
    return WithBonus(gain, abRscGainOnWaveCleared);
}
