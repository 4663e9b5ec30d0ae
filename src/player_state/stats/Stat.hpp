#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.hpp"
#include "player_state/stats/StatModifier.hpp"
#include "player_state/stats/WatchedList.hpp"

// Named numbers for anything with attributes of its own; the units of the battle use `Stats` instead. Adding or
// removing a modifier or a linker takes effect at the next update, while a change of one that is held does at once.

class Stat : public Object {
public:
    const std::string& StatName() const { return statName; }
    void SetStatName(std::string name) { statName = std::move(name); }

    virtual float StatValue() const { return StatBaseValue(); }
    virtual float StatBaseValue() const { return statBaseValue; }
    void SetStatBaseValue(float value) { statBaseValue = value; }

private:
    std::string statName;
    float statBaseValue = 0;
};

class StatModifiable : public Stat {
public:
    // Never below zero.
    float StatValue() const override;
    float StatModifierValue() const { return statModValue; }

    void AddModifier(std::shared_ptr<StatModifier> modifier) { statMods.Add(std::move(modifier)); }
    void RemoveModifier(const StatModifier& modifier) { statMods.Remove(modifier); }
    void ClearModifiers() { statMods.Clear(); }
    void UpdateModifiers();

    void TriggerValueChange() { onValueChange(*this); }

    Signal<Stat&> onValueChange;

private:
    WatchedList<StatModifier> statMods{*this, [this](StatModifier&) { UpdateModifiers(); }};
    float statModValue = 0;
};

// Passes a share of one stat on to another.
class StatLinker : public Object {
public:
    explicit StatLinker(Stat& stat);

    // Null once that stat is gone.
    Stat* LinkedStat() const { return linkedStat.Get(); }
    virtual int Value() const = 0;

    Signal<StatLinker&> onValueChange;

private:
    Ref<Stat> linkedStat;
};

class StatLinkerBasic final : public StatLinker {
public:
    StatLinkerBasic(Stat& stat, float ratio) : StatLinker(stat), ratio(ratio) {}

    // Cut towards zero.
    int Value() const override;

private:
    float ratio;
};

// A stat whose base also grows with a level and with other stats.
class Attribute : public StatModifiable {
public:
    float StatBaseValue() const override { return Stat::StatBaseValue() + statLevelValue + statLinkerValue; }
    float StatLevelValue() const { return statLevelValue; }
    float StatLinkerValue() const { return statLinkerValue; }

    virtual void ScaleStat(float level);

    void AddLinker(std::shared_ptr<StatLinker> linker) { statLinkers.Add(std::move(linker)); }
    void RemoveLinker(const StatLinker& linker) { statLinkers.Remove(linker); }
    void ClearLinkers() { statLinkers.Clear(); }
    void UpdateLinkers();

private:
    WatchedList<StatLinker> statLinkers{*this, [this](StatLinker&) { UpdateLinkers(); }};
    float statLevelValue = 0;
    float statLinkerValue = 0;
};

// An attribute that is the maximum of a current value, such as health.
class Vital : public Attribute {
public:
    // Brings the stored value into range for good: it does not return when the maximum does.
    float StatCurrentValue();
    void SetStatCurrentValue(float value);
    void SetCurrentValueToMax() { SetStatCurrentValue(StatValue()); }

    void TriggerCurrentValueChange() { onCurrentValueChange(*this); }

    Signal<Vital&> onCurrentValueChange;

private:
    float statCurrentValue = 0;
};
