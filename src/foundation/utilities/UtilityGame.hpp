#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "foundation/timing/DateTime.hpp"

namespace UtilityGame {
// Preference keys.
inline constexpr std::string_view DataCreatePlayerObscured = "dataCreatePlayerObscured";
inline constexpr std::string_view LanguageSetting = "LanguageSetting";
inline constexpr std::string_view VolumeMusic = "VolumeMusic";
inline constexpr std::string_view VolumeSoundFx = "VolumeSoundFx";

// Plain below 10 000, then one decimal and K, M, B or T. It never rounds up: 19 999 is "19.9K".
std::string ConvertKMT(float number);

// Fills in "{0}", "{1}"...; "Error Content!" when the text and the arguments do not go together.
std::string FormatList(std::string_view format, fmt::format_args args);
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, fmt::make_format_args(args...));
}

bool IsGamePause();
void PauseGame();
void UnPauseGame();

bool IsNoneConnectInternet();

// Reads "yyyyMMddHHmmss". Throws `std::invalid_argument` or `std::out_of_range` for anything else.
DateTime ConvertStringTime(std::string_view text);

inline int GetEnemyID(int id) {
    return id + 1000;
}
} // namespace UtilityGame
