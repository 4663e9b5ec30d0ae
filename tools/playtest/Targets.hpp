#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.hpp"

class SceneObject;

// Finds what a command names. A name that means nothing throws a `PlaytestError`.
namespace Targets {
// The object behind `Class.field`, an object path, or a service's button; active or not.
SceneObject& ObjectNamed(std::string_view name);

Vec2 SlotPoint(int slot);
// Where a target is on the screen, whether or not a press would reach it.
Vec2 Locate(std::string_view target);
// Where to press a target. Throws for a button that is hidden, disabled or covered.
Vec2 Reach(std::string_view target);
// Nothing where `Reach` would throw.
std::optional<Vec2> TryReach(std::string_view target);
} // namespace Targets
