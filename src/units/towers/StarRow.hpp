#pragma once

#include <vector>

#include "engine/core/Ref.hpp"

class Component;
class SceneObject;
class Sprite;

// A tower's level as one to five stars under its descendant "StarGroup". Every five levels the stars start again from
// one, with the next sprite. A tower without that descendant shows none.
namespace StarRow {
void Show(Component& tower, int level, const std::vector<Ref<Sprite>>& starSprites);
void Validate(const SceneObject& tower, const std::vector<Ref<Sprite>>& starSprites);
} // namespace StarRow
