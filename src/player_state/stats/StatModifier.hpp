#pragma once

#include <utility>

#include "engine/core/Signal.hpp"

// Of the modifiers of one kind on a stat, those that stack are summed; the sum or the best of the others counts,
// whichever is larger.
class StatModifier {
public:
    explicit StatModifier(float value = 0, bool stacks = true) : value(value), stacks(stacks) {}
    virtual ~StatModifier() = default;

    // Kinds apply in ascending order.
    virtual int Order() const = 0;
    // What `modValue` of this kind adds to a stat that stands at `statValue`.
    virtual float ApplyModifier(float statValue, float modValue) const = 0;

    float Value() const { return value; }
    void SetValue(float newValue) {
        if (std::exchange(value, newValue) != newValue) onValueChange(*this);
    }
    bool Stacks() const { return stacks; }
    void SetStacks(bool newStacks) { stacks = newStacks; }

    Signal<StatModifier&> onValueChange;

private:
    float value;
    bool stacks;
};

// `Share`: the value is a fraction of the stat, 0.1 for ten percent.
enum class StatModUnit { Share, Flat };

template <int Rank, StatModUnit Unit>
class StatModKind final : public StatModifier {
public:
    using StatModifier::StatModifier;

    int Order() const override { return Rank; }
    float ApplyModifier(float statValue, float modValue) const override {
        return Unit == StatModUnit::Share ? statValue * modValue : modValue;
    }
};

using StatModBasePercent = StatModKind<1, StatModUnit::Share>;
using StatModBaseAdd = StatModKind<2, StatModUnit::Flat>;
using StatModTotalPercent = StatModKind<3, StatModUnit::Share>;
using StatModTotalAdd = StatModKind<4, StatModUnit::Flat>;
