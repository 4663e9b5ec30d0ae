#pragma once

#include <string_view>
#include <vector>

#include "foundation/localization/SystemLanguage.hpp"

// A culture is its name: "en", "zh-CN".
namespace Quillon::Localization::Locale {
inline constexpr std::string_view DefaultCultureInfo = "en";

inline std::string_view GetCultureInfo() {
    return DefaultCultureInfo;
}
// Warns and answers `fallback` for a language without a culture.
std::string_view GetCultureInfoByLanguage(SystemLanguage language, std::string_view fallback = DefaultCultureInfo);
std::vector<SystemLanguage> SupportLanguages();
bool IsSupportLanguage(SystemLanguage language);

SystemLanguage DeviceLanguage();
// The culture to play in: that of the stored language, or else the device's; English when no texts ship for it.
std::string_view PlayerCulture();
} // namespace Quillon::Localization::Locale
