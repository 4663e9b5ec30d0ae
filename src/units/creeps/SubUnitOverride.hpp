#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/content/Fields.hpp"

class UnitCreep;

// What a creep spawned by a creep inherits, as shares of its parent's values. A negative share keeps the spawned
// template's own value, and the getter then answers -1 or nothing.
struct SubUnitOverride {
    float GetHP(const UnitCreep& unit) const;
    float GetSH(const UnitCreep& unit) const;
    float GetSpd(const UnitCreep& unit) const;
    int GetExp(const UnitCreep& unit) const;
    std::optional<std::vector<std::int64_t>> GetRsc(const UnitCreep& unit) const;

    float mulHP = 0.5f;
    float mulSH = 0.5f;
    float mulSpd = 0.5f;
    float mulExp = 0.5f;
    float mulRsc = 0.5f;

    RECORD_FIELDS(SubUnitOverride, mulHP, mulSH, mulSpd, mulExp, mulRsc)
};
