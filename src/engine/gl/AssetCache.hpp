/*
 * Maps an object's id to a value that is built on first request and kept until `DropDead` finds
 * the object gone or `Clear` empties the map.
 */
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Object.hpp"

// What a renderer keeps for each asset or component, until that object dies.
template <class Value>
class AssetCache {
public:
    template <class Make>
    Value& Get(const Object& object, Make make) {
        // `make` runs only on a miss. The returned reference survives later insertions, but not
        // the entry's removal.
        const Object::Id id = object.GetId();
        auto found = entries.find(Key(id));
        if (found == entries.end()) found = entries.emplace(Key(id), Entry{id, make()}).first;
        return found->second.value;
    }

    void DropDead() {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.id.IsLive(); });
    }
    void Clear() { entries.clear(); }

private:
    struct Entry {
        Object::Id id;
        Value value;
    };

    // Slot 3 with generation 2 gives 0x300000002, so another generation in the same slot gets its
    // own entry.
    static std::uint64_t Key(Object::Id id) { return std::uint64_t{id.slot} << 32 | id.generation; }

    std::unordered_map<std::uint64_t, Entry> entries;
};
