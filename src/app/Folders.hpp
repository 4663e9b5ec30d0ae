#pragma once

#include <filesystem>

namespace Folders {
// Beside an installed program, or else in the checkout it was built from.
std::filesystem::path Content();
// "mergehold" under $XDG_DATA_HOME and $XDG_CONFIG_HOME.
std::filesystem::path UserData();
std::filesystem::path UserConfig();
} // namespace Folders
