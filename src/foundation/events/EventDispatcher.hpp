#pragma once

#include <any>
#include <functional>

#include "engine/content/Fields.hpp"
#include "engine/core/Signal.hpp"

enum class EventId { CreepDies };
ENUM_NAMES(EventId, CreepDies)

// Callbacks by event id, for the whole run: a receiver removes its own before it goes. Pushing or removing an event
// that has no callback logs an error.
namespace Utils::Events::EventDispatcher {
using Callback = std::function<void(const std::any& data)>;

Connection Register(EventId id, Callback callback);
// Calls back in the order of registration, before it returns.
void Push(EventId id, const std::any& data = {});
void RemoveCallback(EventId id, Connection callback);
bool HasExistEvent(EventId id);
void RemoveEvent(EventId id);
void RemoveAll();
} // namespace Utils::Events::EventDispatcher
