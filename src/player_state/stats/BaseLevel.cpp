/*
 * Carries surplus or missing experience across levels until what is left fits the present one.
 * Each new experience value passes through SettleExp, whose steps raise their own signals, and
 * AnnounceChange then reports the net change of level. OnCreated or SetLevel has to fill
 * expRequired first: while it is 0, settling would step up with nothing subtracted.
 */
#include "player_state/stats/BaseLevel.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

namespace {

int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace

void BaseLevel::OnCreated() {
    expRequired = Required(level);
}

void BaseLevel::ModifyExp(int amount) {
    SetCurrentExp(Saturated(std::int64_t{expCurrent} + amount));
}

void BaseLevel::SetCurrentExp(int value) {
    const int gained = Saturated(std::int64_t{value} - expCurrent);
    expCurrent = value;
    // Raised before settling, so listeners still see the raw total, which may lie outside the
    // level.
    onEntityExpGain(*this, {gained});
    CheckCurrentExp();
}

void BaseLevel::CheckCurrentExp() {
    const int oldLevel = level;
    SettleExp();
    AnnounceChange(oldLevel);
}

void BaseLevel::IncreaseCurrentLevel() {
    const int oldLevel = level;
    StepUp();
    AnnounceChange(oldLevel);
}

void BaseLevel::DecreaseCurrentLevel() {
    const int oldLevel = level;
    StepDown();
    AnnounceChange(oldLevel);
}

void BaseLevel::SetLevel(int targetLevel, bool clearExp) {
    // Looked up before the level is written, so a throw here leaves the object as it was.
    expRequired = Required(targetLevel);
    const int oldLevel = std::exchange(level, targetLevel);
    if (clearExp) {
        SetCurrentExp(0);
    } else {
        // CheckCurrentExp could announce a change of its own here, on top of the one below.
        SettleExp();
    }
    AnnounceChange(oldLevel);
}

int BaseLevel::Required(int forLevel) const {
    const int required = GetExpRequiredForLevel(forLevel);
    if (required <= 0) throw std::domain_error(fmt::format("Level {} requires {} experience", forLevel, required));
    return required;
}

void BaseLevel::SettleExp() {
    while (expCurrent < 0 || expCurrent >= expRequired) {
        if (expCurrent < 0) {
            // With -30 at level 3 and 100 required for level 2, this leaves 70 at level 2. At
            // levelMin, StepDown sets 0 instead.
            expCurrent += Required(level - 1);
            StepDown();
        } else if (level == levelMax) {
            // A full bar still meets the loop's condition, so the return is what ends it.
            expCurrent = Required(levelMax);
            return;
        } else {
            expCurrent -= expRequired;
            StepUp();
        }
    }
}

void BaseLevel::StepUp() {
    const int oldLevel = level;
    const int newLevel = std::min(level + 1, levelMax);
    expRequired = Required(newLevel);
    if (level >= levelMax) expCurrent = expRequired;
    level = newLevel;
    onEntityLevelUp(*this, {level, oldLevel});
}

void BaseLevel::StepDown() {
    const int oldLevel = level;
    const int newLevel = std::max(level - 1, levelMin);
    expRequired = Required(newLevel);
    if (level <= levelMin) expCurrent = 0;
    level = newLevel;
    onEntityLevelDown(*this, {level, oldLevel});
}

void BaseLevel::AnnounceChange(int oldLevel) {
    if (level != oldLevel) onEntityLevelChange(*this, {level, oldLevel});
}
