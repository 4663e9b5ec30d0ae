#pragma once

#include <string>
#include <vector>

#include "foundation/pools/VisualObject.hpp"
#include "level_flow/databases/TDItem.hpp"
#include "units/stats/Effect.hpp"
#include "units/stats/Stats.hpp"

class SceneObject;
class SoundClip;

// A power that the player casts. The database holds the originals; the ability manager plays with copies.
struct Ability : TDItem {
    enum class TargetType { Hostile, Friendly, All };
    NESTED_ENUM_NAMES(TargetType, Hostile, Friendly, All)
    // A custom ability does nothing by itself: whoever hears of its activation acts.
    enum class EffectType { Default, Custom };
    NESTED_ENUM_NAMES(EffectType, Default, Custom)
    enum class Status { Ready, OnCooldown, InsufficientRsc, UseLimitReached };

    // A copy that is not cooling down.
    Ability Clone() const;
    // Its own indicator, if it needs one, is made under `manager`.
    void Init(int ID, SceneObject& manager);
    // Pays and casts; it is for the caller to ask `IsReady`.
    void Activate(Vec3 pos);

    Status IsReady() const;
    bool OnCooldown() const { return currentCD > 0; }
    bool UseLimitReached() const { return useLimit >= 1 && useCount >= GetUseLimit(); }
    // Rises to 1 as the cooldown runs out.
    float GetCDRatio() const;
    // One fixed step.
    void IterateCooldown();

    int GetUseLimit() const;
    // "2/3" with two of three uses left; empty without a limit.
    std::string GetUseLimitText() const;
    // In energy, and in resources.
    int GetCost() const;
    std::vector<float> GetCostRsc() const;

    // Base value plus the perks' modifiers, times their multipliers.
    float Resolve(StatId id) const;
    float GetDamageMin() const { return Resolve(StatId::DmgMin); }
    float GetDamageMax() const { return Resolve(StatId::DmgMax); }
    float GetAOERange() const { return Resolve(StatId::AOE); }
    float GetCooldown() const { return Resolve(StatId::CD); }
    float GetHit() const { return Resolve(StatId::Hit); }
    float GetCrit() const { return Resolve(StatId::Crit); }
    float GetCritMultiplier() const { return Resolve(StatId::CritMul); }
    float GetEffectOnHitChance() const { return Resolve(StatId::EffOnHitChance); }
    int GetDamageType() const { return stats.damageType; }
    // New copies, marked as coming from this ability.
    std::vector<Effect> GetEffectOnHit() const;

    bool CanTargetAll() const { return targetType == TargetType::All; }
    bool MustTargetHostile() const { return targetType == TargetType::Hostile; }
    bool MustTargetFriendly() const { return targetType == TargetType::Friendly; }

    // Without a selection, the whole field is the target.
    bool requireTargetSelection = true;
    bool requireUnitAsTarget = false;
    TargetType targetType = TargetType::Hostile;
    int useLimit = -1; // below 1: none
    int useCount = 0;
    float currentCD = 0;
    float cost = 10;
    EffectType effectType = EffectType::Default;
    float effectDelay = 0;
    Stats stats;
    // Optional: a template, and after `Init` its instance.
    Ref<SceneObject> tgtSelectIndicator;
    VisualObject effectOnActivate;
    VisualObject effectOnTarget;
    Ref<SoundClip> soundOnActivate; // for listeners; the ability does not play it
    bool hideInInspector = false;

    FIELDS(Ability, TDItem, requireTargetSelection, requireUnitAsTarget, targetType, useLimit, cost, effectType,
           effectDelay, stats, tgtSelectIndicator, effectOnActivate, effectOnTarget, soundOnActivate, hideInInspector)
};
