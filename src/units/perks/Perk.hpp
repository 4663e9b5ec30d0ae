#pragma once

#include <functional>
#include <string>
#include <vector>

#include "units/resources/GainType.hpp"
#include "units/stats/Effect.hpp"

enum class PerkType {
    // clang-format off
    NewTower, NewAbility, ModifyTower, ModifyAbility, ModifyEffect, ModifyPerkCost,
    GainLife, LifeCap, LifeRegen, LifeGainWaveCleared,
    GainRsc, RscRegen, RscGain, RscGainCreepDestroyed, RscGainWaveCleared, RscGainResourceTower,
    AbilityRscCap, AbilityRscRegen, AbilityRscGainWaveCleared,
    UnlockTowerUpgrade,
    // clang-format on
};
ENUM_NAMES(PerkType, NewTower, NewAbility, ModifyTower, ModifyAbility, ModifyEffect, ModifyPerkCost, GainLife, LifeCap,
           LifeRegen, LifeGainWaveCleared, GainRsc, RscRegen, RscGain, RscGainCreepDestroyed, RscGainWaveCleared,
           RscGainResourceTower, AbilityRscCap, AbilityRscRegen, AbilityRscGainWaveCleared, UnlockTowerUpgrade)

// An upgrade that is bought once and lasts. The database holds the originals; the perk manager plays with copies.
struct Perk : TDItem {
    using EffType = Effect::EffType;
    enum class Status { Ready, Purchased, PrereqNoMet, InsufficientPP, InsufficientWave, InsufficientLvl };

    Perk();
    // A copy that is not purchased.
    Perk Clone() const;

    bool IsPurchased() const { return status == Status::Purchased; }
    bool IsAvailable() { return UpdateStatus() == Status::Ready; }
    Status UpdateStatus();
    // Forgets the prerequisites that have been bought.
    void VerifyPrereq();
    // Why it cannot be bought, as of the last `UpdateStatus`.
    std::string GetDespUnavailable() const;

    // Compares the base price.
    bool HasSufficientRsc() const;
    // As the purchased price perks change it: in perk points, and in resources.
    int GetPurchaseCost() const;
    std::vector<float> GetPurchaseCostRsc() const;
    // Pays without checking the balance.
    Status Purchase(bool useRsc = true);

    // Whether it applies to the tower, ability, effect or perk with that template id.
    bool CheckID(int id) const;

    bool IsMultiplier() const { return effType == EffType::Multiplier; }
    bool UseStats() const { return IsBetween(PerkType::ModifyTower, PerkType::ModifyEffect); }
    bool UseGainValue() const;
    bool UseGainList() const { return IsBetween(PerkType::GainRsc, PerkType::RscGainResourceTower); }
    bool IsRscGain() const { return IsBetween(PerkType::RscGain, PerkType::RscGainResourceTower); }
    bool IsForPerk() const { return type == PerkType::ModifyPerkCost; }
    bool SupportModNMul() const;

    // Content names only what the perk changes: the rest of `effect` starts neutral for the perk's `effType`.
    void ReadFrom(const Json& fields, Reader& reader);

    PerkType type = PerkType::NewTower;
    EffType effType = EffType::Multiplier;
    Status status = Status::Ready;

    int cost = 0; // in perk points
    std::vector<float> costRsc;
    int autoUnlockOnWave = -1;
    int minLevel = 0;
    int minWave = 0;
    int minPerkCount = 0;
    std::vector<int> prereq;

    bool applyToAll = false;
    std::vector<int> towerPIDList;
    std::vector<int> abilityPIDList;
    std::vector<int> perkPIDList;
    std::vector<int> effectPIDList;

    int newAbilityPID = -1;
    int replaceAbilityPID = -1;
    Effect effect;
    float costMul = 1; // added to or multiplied into an ability's energy cost
    float gain = 0;
    std::vector<float> gainList;
    bool unlockAllUpgrade = false;
    std::vector<int> towerUpgradeList;

    // A price perk's factors on the perk with a given id, in resources and in perk points. Only code sets them.
    std::function<std::vector<float>(int)> GetCost = [](int) { return std::vector<float>(); };
    std::function<float(int)> GetCostMul = [](int) { return 1.f; };

    FIELDS(Perk, TDItem, type, effType, cost, costRsc, autoUnlockOnWave, minLevel, minWave, minPerkCount, prereq,
           applyToAll, towerPIDList, abilityPIDList, perkPIDList, effectPIDList, newAbilityPID, replaceAbilityPID,
           effect, costMul, gain, gainList, unlockAllUpgrade, towerUpgradeList)

private:
    bool IsBetween(PerkType first, PerkType last) const { return type >= first && type <= last; }
    void Apply();
    void AddGainBonus(GainType gainType) const;
    void OnModifyTowerPurchased() const;
};
