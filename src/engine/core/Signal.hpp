#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.hpp"

enum class Connection : std::uint64_t { None };

// Calls its listeners in the order they connected. A raise keeps the list as it was when the raise began, except that
// a listener whose owner has been destroyed is never called. Raising allocates nothing. Main thread only.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Lasts until `owner` is destroyed or disconnected.
    Connection Connect(const Object& owner, Listener listener) { return Add(owner.GetId(), std::move(listener)); }
    // Lasts until it is disconnected.
    Connection Connect(Listener listener) { return Add(std::nullopt, std::move(listener)); }

    void Disconnect(Connection connection) {
        Rebuild([&](const Slot& slot) { return slot.connection != connection; });
    }
    void Disconnect(const Object& owner) {
        Rebuild([&](const Slot& slot) { return slot.owner != owner.GetId(); });
    }
    void DisconnectAll() { slots.reset(); }

    void operator()(Args... args) const {
        if (const auto snapshot = slots) {
            for (const Slot& slot : *snapshot) {
                if (slot.IsLive() && slot.listener) slot.listener(args...);
            }
        }
    }

private:
    struct Slot {
        Connection connection;
        std::optional<Object::Id> owner;
        Listener listener;

        bool IsLive() const { return !owner || owner->IsLive(); }
    };

    Connection Add(std::optional<Object::Id> owner, Listener listener) {
        Rebuild([](const Slot&) { return true; });
        return slots->emplace_back(Slot{Connection{++connected}, owner, std::move(listener)}).connection;
    }

    template <class Keep>
    void Rebuild(Keep keep) {
        auto kept = std::make_shared<std::vector<Slot>>();
        if (slots) {
            for (const Slot& slot : *slots) {
                if (slot.IsLive() && keep(slot)) kept->push_back(slot);
            }
        }
        slots = std::move(kept);
    }

    std::shared_ptr<std::vector<Slot>> slots;
    std::uint64_t connected = 0;
};
