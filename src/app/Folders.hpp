#pragma once

#include <filesystem>

namespace Folders {
// The content of the running program; see `ContentFor`.
std::filesystem::path Content();
// A program in the build's own folder reads the checkout it was built from. Any other copy is an installed one and
// reads only the content installed beside it, so that it never plays a checkout's files; a `FatalError` names the
// folder when that is missing.
std::filesystem::path ContentFor(const std::filesystem::path& program);
// "mergehold" under $XDG_DATA_HOME and $XDG_CONFIG_HOME.
std::filesystem::path UserData();
std::filesystem::path UserConfig();
// The game's settings file in `UserConfig`; empty where there is no such folder.
std::filesystem::path UserSettingsFile();
} // namespace Folders
