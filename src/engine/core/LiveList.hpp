#pragma once

#include <cstddef>
#include <vector>

// A member's place in one `LiveList`.
struct LiveLink {
    static constexpr std::size_t Unlisted = static_cast<std::size_t>(-1);
    std::size_t index = Unlisted;

    bool IsListed() const { return index != Unlisted; }
};

// An ordered set with constant-time changes that may change while it is walked. Systems keep their enabled
// components in one: add in `OnEnabled`, remove in `OnDisabled`.
template <class T>
class LiveList {
public:
    void Add(T& member, LiveLink& link) {
        if (link.IsListed()) return;
        if (gaps > entries.size() / 2) CloseGaps();
        link.index = entries.size();
        entries.push_back({&member, &link});
    }

    void Remove(LiveLink& link) {
        if (!link.IsListed()) return;
        entries[link.index] = {};
        link.index = LiveLink::Unlisted;
        ++gaps;
    }

    std::size_t Size() const { return entries.size() - gaps; }

    // Members removed meanwhile are skipped; those added meanwhile wait for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (gaps > 0) CloseGaps();
        const Walk walk(walks);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* member = entries[i].member) visit(*member);
        }
    }

private:
    struct Entry {
        T* member = nullptr;
        LiveLink* link = nullptr;
    };

    struct Walk {
        explicit Walk(int& walks) : walks(++walks) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void CloseGaps() {
        if (walks > 0) return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].link->index = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::size_t gaps = 0;
    int walks = 0;
};
