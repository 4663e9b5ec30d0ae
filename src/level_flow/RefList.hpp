#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"

// An ordered set of objects with constant-time changes, for crowds. A member that is destroyed without being removed
// is harmless: it reads as null until the list is next tidied.
template <class T>
class RefList {
public:
    void Add(Ref<T> member) {
        if (!member || Contains(member)) return;
        if (gaps > entries.size() / 2) CloseGaps();
        const std::uint32_t slot = member.GetId().slot;
        if (slot >= places.size()) places.resize(slot + 1);
        places[slot] = static_cast<std::uint32_t>(entries.size());
        entries.push_back(member);
    }

    void Remove(Ref<T> member) {
        if (!member || !Contains(member)) return;
        entries[places[member.GetId().slot]] = nullptr;
        ++gaps;
    }

    bool Contains(Ref<T> member) const {
        const Object::Id id = member.GetId();
        return id.slot < places.size() && places[id.slot] < entries.size() && entries[places[id.slot]].GetId() == id;
    }

    void Clear() {
        entries.clear();
        gaps = 0;
    }

    // In the order they were added. Copy it before a walk that may add or remove members.
    const std::vector<Ref<T>>& Items() {
        if (gaps > 0) CloseGaps();
        return entries;
    }

private:
    void CloseGaps() {
        std::erase_if(entries, [](const Ref<T>& entry) { return !entry; });
        for (std::uint32_t i = 0; i < entries.size(); ++i) places[entries[i].GetId().slot] = i;
        gaps = 0;
    }

    std::vector<Ref<T>> entries;
    std::vector<std::uint32_t> places; // index into `entries`, by object slot
    std::size_t gaps = 0;
};
