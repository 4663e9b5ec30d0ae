#pragma once

#include "engine/core/Signal.hpp"
#include "engine/scene/Component.hpp"

struct ExpGainEventArgs {
    int expGained = 0;
};

struct LevelChangeEventArgs {
    int newLevel = 0;
    int oldLevel = 0;
};

// Anything that gains experience and levels. At the top level the experience stops at a full bar.
class BaseLevel : public Component {
public:
    // For every level from `levelMin` - 1 to `levelMax`. An answer of zero or less makes the call that needed it throw
    // `std::domain_error`.
    virtual int GetExpRequiredForLevel(int level) const = 0;

    void OnCreated() override;

    // `amount` may be negative.
    void ModifyExp(int amount);
    void SetCurrentExp(int value);
    // Goes up or down until the experience lies within the level.
    void CheckCurrentExp();

    void IncreaseCurrentLevel();
    void DecreaseCurrentLevel();
    // The level is not clamped.
    void SetLevel(int targetLevel, bool clearExp = true);

    // Writing these checks nothing and raises nothing.
    int level = 0;
    int levelMin = 0;
    int levelMax = 100;
    int expCurrent = 0; // inside the present level
    int expRequired = 0;

    Signal<BaseLevel&, ExpGainEventArgs> onEntityExpGain;
    // Once for each step, also one that the limit holds back.
    Signal<BaseLevel&, LevelChangeEventArgs> onEntityLevelUp;
    Signal<BaseLevel&, LevelChangeEventArgs> onEntityLevelDown;
    // Once for each call that changed the level.
    Signal<BaseLevel&, LevelChangeEventArgs> onEntityLevelChange;

private:
    int Required(int forLevel) const;
    void SettleExp();
    void StepUp();
    void StepDown();
    void AnnounceChange(int oldLevel);

    FIELDS(BaseLevel, Component, level, levelMin, levelMax)
};
