#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Afterwards the file holds `bytes` or, whatever goes wrong, what it held before. Throws a `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
