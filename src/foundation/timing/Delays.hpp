#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

// A delayed call is a routine of `owner`: it never runs once that object has been deactivated or destroyed.
namespace Extensions {
// Game time; zero calls on the next frame.
RoutineHandle StartDelayMethod(Component& owner, float seconds, std::function<void()> callback);
// Real time; zero or less calls before this returns.
RoutineHandle StartDelayMethodRealTime(Component& owner, float seconds, std::function<void()> callback);
} // namespace Extensions
