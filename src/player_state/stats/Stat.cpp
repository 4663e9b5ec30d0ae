/*
 * Works out a stat as its base plus the total of its modifiers, and passes changes on through
 * signals. A linker repeats the signal of its source, which makes the attribute holding it sum its
 * linkers again and signal in turn. Share modifiers are worked out from the base of that moment,
 * so UpdateModifiers belongs after a change of base.
 */
#include "player_state/stats/Stat.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Math.hpp"

float StatModifiable::StatValue() const {
    return std::clamp(StatBaseValue() + statModValue, 0.f, std::numeric_limits<float>::max());
}

void StatModifiable::UpdateModifiers() {
    struct Group {
        const StatModifier* first;
        float sum = 0;
        float best = -Infinity;
    };
    std::map<int, Group> groups;
    statMods.ForEach([&](const StatModifier& modifier) {
        // The first modifier of an order supplies ApplyModifier for its whole group.
        Group& group = groups.try_emplace(modifier.Order(), Group{&modifier}).first->second;
        if (modifier.Stacks()) {
            group.sum += modifier.Value();
        } else {
            group.best = std::max(group.best, modifier.Value());
        }
    });

    statModValue = 0;
    for (const auto& [order, group] : groups) {
        // On a base of 100, shares of 0.1 and 0.2 that stack add 30, then a flat 5 makes 135, and
        // a total share of 0.1 adds 13.5 of that.
        statModValue += group.first->ApplyModifier(StatBaseValue() + statModValue, std::max(group.sum, group.best));
    }
    TriggerValueChange();
}

StatLinker::StatLinker(Stat& stat) : linkedStat(stat) {
    if (auto* changing = dynamic_cast<StatModifiable*>(&stat)) {
        changing->onValueChange.Connect(*this, [this](Stat&) { onValueChange(*this); });
    }
}

int StatLinkerBasic::Value() const {
    using Limits = std::numeric_limits<int>;
    if (!LinkedStat()) return 0;
    // Clamped as a double, which holds the limits of int exactly; a float would round the upper
    // one out of range.
    return static_cast<int>(std::clamp<double>(LinkedStat()->StatValue() * ratio, Limits::min(), Limits::max()));
}

void Attribute::ScaleStat(float level) {
    statLevelValue = level;
    TriggerValueChange();
}

void Attribute::UpdateLinkers() {
    statLinkerValue = 0;
    statLinkers.ForEach([this](const StatLinker& linker) { statLinkerValue += static_cast<float>(linker.Value()); });
    TriggerValueChange();
}

float Vital::StatCurrentValue() {
    return statCurrentValue = std::clamp(statCurrentValue, 0.f, StatValue());
}

void Vital::SetStatCurrentValue(float value) {
    // Stored unclamped: 150 on a maximum of 100 stays until StatCurrentValue cuts it, which raises
    // no signal.
    if (std::exchange(statCurrentValue, value) != value) TriggerCurrentValueChange();
}
