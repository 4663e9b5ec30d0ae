#pragma once

#include "foundation/pools/VisualObject.hpp"
#include "level_flow/databases/TDItem.hpp"
#include "units/stats/Stats.hpp"

struct Ability;
class Json;
class Reader;
class SceneObject;
class Unit;

// A timed change of a unit's stats. The database holds the originals; whatever is applied to a unit is a copy.
struct Effect : TDItem {
    enum class SrcType { Tower, Ability, Creep, Perk, None };
    enum class EffType { Modifier, Multiplier };
    NESTED_ENUM_NAMES(EffType, Modifier, Multiplier)

    // The database's original. Throws a `ContentError` when there is none.
    static const Effect& WithID(int prefabID);

    bool IsMultiplier() const { return effType == EffType::Multiplier; }
    void SetAsModifier(bool reset);
    void SetAsMultiplier(bool reset);
    // Makes the stats neutral; for a perk's effect the duration too.
    void Reset(bool isPerkEffect);

    // Records who issues the effect; `id` is the source's level.
    void SetType(int id, const Unit& unit);
    void SetType(int id, const Ability& ability);
    static bool FromSimilarSource(const Effect& eff1, const Effect& eff2);
    bool FromTower() const { return srcType == SrcType::Tower; }
    bool FromCreep() const { return srcType == SrcType::Creep; }

    // A copy as the purchased perks change it.
    Effect ModifyWithPerk() const;

    // Each folds another effect into this one.
    void ApplyModifier(const Effect& effMod, float hpRateMultiplier = 1);
    void ApplyMultiplier(const Effect& effMul);

    // Content names only the stats that an effect changes: the others start neutral for its `effType`.
    void ReadFrom(const Json& fields, Reader& reader);

    int ID = 0;
    SrcType srcType = SrcType::None;
    int srcPrefabID = 0;
    // A second hit from a similar source adds a copy instead of refreshing the first.
    bool stackable = false;
    float duration = 1;
    float durationRemain = 1;
    EffType effType = EffType::Multiplier;
    bool stun = false;
    Stats stats;
    VisualObject hitVisualEffect;
    // Shown while the effect lasts: a template, and once applied the live instance.
    Ref<SceneObject> activeVisualEffect;

    FIELDS(Effect, TDItem, stackable, duration, effType, stun, stats, hitVisualEffect, activeVisualEffect)
};
