#pragma once

#include "foundation/pools/GameEffectPool.hpp"

class UnitTower;

// The two ends that a unit in hand can come to.
namespace Merging {
bool CanMerge(const UnitTower& unit, const UnitTower& other);
// `target` gives way to a unit of the next level, and `dragged` is used up.
void Merge(UnitTower& dragged, UnitTower& target);
// No gold comes back.
void Trash(UnitTower& dragged);

// A pooled effect as a child of the unit; null when the pool has none of that type.
SceneObject* AttachEffect(GameEffectType type, const UnitTower& unit, float scale);
} // namespace Merging
