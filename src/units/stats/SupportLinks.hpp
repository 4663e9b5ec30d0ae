#pragma once

#include <vector>

#include "engine/core/Ref.hpp"

class Unit;

// Who buffs whom. A support unit's effects last for as long as it, or another like it, supports the target.
class SupportLinks {
public:
    static void Buff(Unit& supporter, Unit& target);
    static void Unbuff(Unit& supporter, Unit& target);
    // Ends the buffs that the unit gives and those that it gets.
    static void Sever(Unit& unit);

    const std::vector<Ref<Unit>>& Targets() const { return supportTgtList; }
    bool Buffs(const Unit& target) const;

private:
    std::vector<Ref<Unit>> supportTgtList; // the units that this one buffs
    std::vector<Ref<Unit>> supportSrcList; // and those that buff it
};
