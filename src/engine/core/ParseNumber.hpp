#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// Nothing unless the whole text is one number that fits. The same in every locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}
