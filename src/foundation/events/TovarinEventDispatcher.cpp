/*
 * Calls listeners by event id and keeps going when one of them throws. Entries carry a running
 * number, by which they are removed, and optionally the id of a target, whose end makes them
 * redundant. Posting skips redundant entries without erasing them, which is left to
 * RemoveRedundancies. The extension functions pass their calls on to the dispatcher's instance.
 */
#include "foundation/events/TovarinEventDispatcher.hpp"

#include "engine/core/Log.hpp"

namespace {

// Inside a handler: what was thrown, in words.
std::string WhatWasThrown() {
    try {
        // Throws the current exception again to learn its type; with none in flight, this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "a listener threw something that is not a std::exception";
    }
}

} // namespace

namespace Tovarin {
Connection EventDispatcher::RegisterListener(EventID id, Listener listener, const Object* target) {
    Entry entry{Connection{++registered}, std::move(listener)};
    if (target) entry.target = target->GetId();
    return listenersDict[id].emplace_back(std::move(entry)).connection;
}

void EventDispatcher::RemoveListener(EventID id, Connection listener) {
    const auto found = listenersDict.find(id);
    if (found == listenersDict.end()) return;
    std::erase_if(found->second, [listener](const Entry& entry) { return entry.connection == listener; });
    // An id without listeners must go, as ListenerCount counts the ids in the map.
    if (found->second.empty()) listenersDict.erase(found);
}

void EventDispatcher::PostEvent(EventID id, Component* sender, const std::any& param) {
    const auto found = listenersDict.find(id);
    if (found == listenersDict.end()) return;
    // A copy, since a listener may register or remove others.
    for (const Entry& entry : std::vector(found->second)) {
        // Checked just before each call, since an earlier listener may have destroyed the target.
        // One removed during the post is still in the copy and is still called.
        if (entry.IsRedundant()) continue;
        try {
            entry.listener(sender, param);
        } catch (...) {
            LogError("{}", WhatWasThrown());
            RemoveListener(id, entry.connection);
        }
    }
}

void EventDispatcher::RemoveRedundancies() {
    for (auto& [id, listeners] : listenersDict) std::erase_if(listeners, std::mem_fn(&Entry::IsRedundant));
    std::erase_if(listenersDict, [](const auto& event) { return event.second.empty(); });
}

Connection EventDispatcherExtension::RegisterListener(const Component& target, EventID id,
                                                      EventDispatcher::Listener listener) {
    return EventDispatcher::Instance()->RegisterListener(id, std::move(listener), &target);
}

void EventDispatcherExtension::PostEvent(Component& sender, EventID id, const std::any& param) {
    EventDispatcher::Instance()->PostEvent(id, &sender, param);
}
} // namespace Tovarin
