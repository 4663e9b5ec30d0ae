#pragma once

#include <cstddef>
#include <vector>

class Unit;

// Both answer a list that lasts until the next search, so that searching allocates nothing. Copy it before doing
// anything to its units that may search again.
namespace RangeSearch {
// A tower's foes are the creeps of its target group; a creep's are the towers.
std::vector<Unit*>& Foes(const Unit& unit, float range);
std::vector<Unit*>& Creeps(const Unit& centre, float range);
// For a search that finds that many units.
void MakeRoomFor(std::size_t count);
} // namespace RangeSearch
