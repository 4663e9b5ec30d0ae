#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Signal.hpp"

// Shared things with an `onValueChange` signal, whose changes reach one listener for as long as they are in the list.
template <class T>
class WatchedList {
public:
    // The list is a member of `owner`.
    WatchedList(const Object& owner, std::function<void(T&)> onChange) : owner(owner), onChange(std::move(onChange)) {}

    void Add(std::shared_ptr<T> item) {
        const Connection connection = item->onValueChange.Connect(owner, onChange);
        entries.push_back({std::move(item), connection});
    }

    // Its first occurrence.
    void Remove(const T& item) {
        const auto entry = std::ranges::find(entries, &item, [](const Entry& each) { return each.item.get(); });
        if (entry == entries.end()) return;
        entry->item->onValueChange.Disconnect(entry->connection);
        entries.erase(entry);
    }

    void Clear() {
        while (!entries.empty()) Remove(*entries.front().item);
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Entry& entry : entries) visit(std::as_const(*entry.item));
    }

private:
    struct Entry {
        std::shared_ptr<T> item;
        Connection connection;
    };

    const Object& owner;
    std::function<void(T&)> onChange;
    std::vector<Entry> entries;
};
