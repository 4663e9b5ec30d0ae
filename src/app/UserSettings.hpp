#pragma once

#include <filesystem>
#include <string_view>

// Both throw a `FatalError` that names an unknown key or a bad value.
namespace UserSettings {
// A JSON object of keys and values; {"ads": {"available": false}} means "ads.available". No file is no error.
void ApplyFile(const std::filesystem::path& file);
// KEY=VALUE.
void Apply(std::string_view assignment);
} // namespace UserSettings
