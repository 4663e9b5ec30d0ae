/*
 * Keeps one signal per event id in a process-wide map and calls its callbacks on a push. Whether
 * an event exists is read from its list of connections, not from its place in the map, so Register
 * and the removals must change the signal and that list together.
 */
#include "foundation/events/EventDispatcher.hpp"

#include <map>
#include <vector>

#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"

namespace Utils::Events::EventDispatcher {
namespace {

struct Event {
    Signal<const std::any&> signal;
    std::vector<Connection> callbacks;
};

// An event without callbacks keeps its signal, so that a connection is never handed out twice.
auto& listenner = ProcessWide<std::map<EventId, Event>>();

Event* FindOrComplain(EventId id, std::string_view action) {
    // The index operator would add a missing entry, but the check has just found this one.
    if (HasExistEvent(id)) return &listenner[id];
    LogError("Can not {}. The event {} not exist.", action, EnumName(id));
    return nullptr;
}

void Clear(Event& event) {
    event.signal.DisconnectAll();
    event.callbacks.clear();
}

} // namespace

Connection Register(EventId id, Callback callback) {
    Event& event = listenner[id];
    return event.callbacks.emplace_back(event.signal.Connect(std::move(callback)));
}

void Push(EventId id, const std::any& data) {
    if (const Event* event = FindOrComplain(id, "push")) event->signal(data);
}

void RemoveCallback(EventId id, Connection callback) {
    if (Event* event = FindOrComplain(id, "remove callback")) {
        event->signal.Disconnect(callback);
        std::erase(event->callbacks, callback);
    }
}

bool HasExistEvent(EventId id) {
    // Uses find, so that asking about an id adds no entry for it.
    const auto found = listenner.find(id);
    return found != listenner.end() && !found->second.callbacks.empty();
}

void RemoveEvent(EventId id) {
    if (Event* event = FindOrComplain(id, "remove event")) Clear(*event);
}

void RemoveAll() {
    for (auto& [id, event] : listenner) Clear(event);
}
} // namespace Utils::Events::EventDispatcher
