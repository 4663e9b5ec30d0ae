/*
 * Turns gold and durations into short texts, with minutes and seconds padded to two digits: 75
 * seconds give 01:15, and 3700 give 61:40.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "foundation/utilities/UtilityGame.hpp"

inline std::string GoldText(std::int64_t gold) {
    return UtilityGame::ConvertKMT(static_cast<float>(gold));
}

// The minutes may pass 59.
inline std::string MinutesAndSeconds(int seconds, std::string_view separator = ":") {
    return fmt::format("{:02}{}{:02}", seconds / 60, separator, seconds % 60);
}
