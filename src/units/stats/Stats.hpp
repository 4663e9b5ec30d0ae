#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <boost/describe/members.hpp>

#include "engine/content/Fields.hpp"
#include "units/stats/StatId.hpp"

// One value for each `StatId`: named for content, indexed for code.
struct StatValues {
    float& operator[](StatId id) { return this->*Table[static_cast<std::size_t>(id)]; }
    float operator[](StatId id) const { return this->*Table[static_cast<std::size_t>(id)]; }
    void Fill(float value);

    float buildDuration = 1;
    float sellDuration = 1;

    float hp = 5;
    float sh = 0;
    float shRegen = 0.5f;
    float shStagger = 3; // seconds without shield regeneration after a hit
    float hpRate = 0;    // per second, in effects
    float shRate = 0;
    float speed = 3;
    float dodge = 0; // taken off the attacker's hit chance
    float dmgReduc = 0;
    float critReduc = 0; // infinity makes a unit immune to critical hits

    float hit = 1;
    float damageMin = 2;
    float damageMax = 2;
    float attackRange = 2;
    float aoeRange = 0;
    float cooldown = 1;
    float critChance = 0;
    float critMultiplier = 0;
    float effectOnHitChance = 1;

    float hit_AOE = 1;
    float damageMin_AOE = 2;
    float damageMax_AOE = 2;
    float attackRange_AOE = 2;
    float cooldown_AOE = 1;
    float critChance_AOE = 0;
    float critMultiplier_AOE = 0;
    float effectOnHitChance_AOE = 1;

    float hit_Mine = 1;
    float damageMin_Mine = 2;
    float damageMax_Mine = 2;
    float aoeRange_Mine = 0;
    float cooldown_Mine = 1;
    float critChance_Mine = 0;
    float critMultiplier_Mine = 0;
    float effectOnHitChance_Mine = 1;

    float attackRange_Support = 2;
    float cooldown_Rsc = 1;

    RECORD_FIELDS(StatValues, buildDuration, sellDuration, hp, sh, shRegen, shStagger, hpRate, shRate, speed, dodge,
                  dmgReduc, critReduc, hit, damageMin, damageMax, attackRange, aoeRange, cooldown, critChance,
                  critMultiplier, effectOnHitChance, hit_AOE, damageMin_AOE, damageMax_AOE, attackRange_AOE,
                  cooldown_AOE, critChance_AOE, critMultiplier_AOE, effectOnHitChance_AOE, hit_Mine, damageMin_Mine,
                  damageMax_Mine, aoeRange_Mine, cooldown_Mine, critChance_Mine, critMultiplier_Mine,
                  effectOnHitChance_Mine, attackRange_Support, cooldown_Rsc)

private:
    // The field list above, which is in the order of `StatId`.
    static const std::array<float StatValues::*, StatCount> Table;
};

inline constexpr std::array<float StatValues::*, StatCount> StatValues::Table =
    []<template <class...> class List, class... Field>(List<Field...>) {
        return std::array{Field::pointer...};
    }(boost::describe::describe_members<StatValues, boost::describe::mod_public>());

// All the numbers of one level of a unit, of an effect or of an ability.
struct Stats : StatValues {
    // Corrects, with a warning, the values that would stall a unit.
    void VerifyBaseStats(bool checkHP, bool checkCD, bool checkHit);
    // Pads or cuts `cost` and `rscGain` to the number of resources.
    void VerifyRscList(float fillValue);
    // Makes it neutral: all 1 for a multiplier, all 0 for a modifier.
    void Reset(bool isMultiplier);
    void ResetAsBaseStat();

    const std::vector<int>& EffectOnHitIDs(AttackType type) const;
    // In a perk: its on-hit effects replace the unit's own instead of joining them.
    bool OverridesExistingEffect(AttackType type) const;
    // Throws a `ContentError` that names `place` for an on-hit effect that the database lacks.
    void ValidateEffectIDs(std::string_view place) const;

    float expToNextUpgrade = 10;
    std::vector<float> cost; // these three by resource
    std::vector<float> sellValue;
    std::vector<float> rscGain;
    int armorType = 0; // row and column of the damage table
    int damageType = 0;

    bool overrideExistingEffect = false;
    bool overrideExistingEffect_AOE = false;
    bool overrideExistingEffect_Mine = false;
    bool overrideExistingEffect_Support = false;
    std::vector<int> effectOnHitIDList;
    std::vector<int> effectOnHitIDList_AOE;
    std::vector<int> effectOnHitIDList_Mine;
    std::vector<int> effectOnHitIDList_Support;

    FIELDS(Stats, StatValues, expToNextUpgrade, cost, sellValue, rscGain, armorType, damageType, overrideExistingEffect,
           overrideExistingEffect_AOE, overrideExistingEffect_Mine, overrideExistingEffect_Support, effectOnHitIDList,
           effectOnHitIDList_AOE, effectOnHitIDList_Mine, effectOnHitIDList_Support)
};
