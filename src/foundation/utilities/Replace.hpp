#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

namespace Extensions {
// A lazy view of `source` in which every `oldValue` reads as `newValue`.
template <std::ranges::viewable_range Range, class T>
auto Replaced(Range&& source, T oldValue, T newValue) {
    return std::forward<Range>(source) |
           std::views::transform([=](const T& value) { return value == oldValue ? newValue : value; });
}

// Replaces the first match and answers its index, or -1.
template <class T>
int Replace(std::vector<T>& list, const T& oldValue, const T& newValue) {
    const auto match = std::ranges::find(list, oldValue);
    if (match == list.end()) return -1;
    *match = newValue;
    return static_cast<int>(match - list.begin());
}

template <class T>
void ReplaceAll(std::vector<T>& list, T oldValue, T newValue) {
    std::ranges::replace(list, oldValue, newValue);
}
} // namespace Extensions
