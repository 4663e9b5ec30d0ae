#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The names of the files that the game keeps in its data folder. Whatever writes one takes its name from here, so that
// a tool can tell the game's files from its own.
namespace DataFiles {
constexpr std::string_view Preferences = "preferences.db";
constexpr std::string_view PreferencesBackup = "preferences.backup.db";
// Followed by a number and ".db": a damaged file, set aside.
constexpr std::string_view SetAsideStem = "preferences.damaged-";
constexpr std::string_view Analytics = "analytics.jsonl";
constexpr std::string_view Attribution = "attribution.jsonl";
constexpr std::string_view Consent = "consent.json";
constexpr std::string_view RemoteConfig = "remote_config.json";
constexpr std::string_view RemoteSegment = "remote_segment.json";

// What is made beside a file is named by adding to its name: SQLite's log and index, the mark of damage, drafts,
// rotated logs.
constexpr std::array Stems{Preferences, PreferencesBackup, SetAsideStem, Analytics,
                           Attribution, Consent,           RemoteConfig, RemoteSegment};

// Whether a file of this name in the data folder is, or may become, one of the game's.
constexpr bool IsTheGames(std::string_view name) {
    return std::ranges::any_of(Stems, [name](std::string_view stem) { return name.starts_with(stem); });
}
} // namespace DataFiles
