/*
 * Maps languages to culture names and picks the culture to play in. The position of a name in the
 * table is the number of its language, so the lookups in both directions depend on the table
 * keeping the order of the enum. PlayerCulture goes from the stored or device language to a
 * culture and then checks that its texts exist.
 */
#include "foundation/localization/Locale.hpp"

#include <algorithm>
#include <array>

#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"
#include "engine/device/Device.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/storage/Preferences.hpp"
#include "foundation/localization/Localization.hpp"
#include "foundation/utilities/UtilityGame.hpp"

namespace Quillon::Localization::Locale {
namespace {

// In the order of `SystemLanguage`, whose last two have no culture.
constexpr std::array<std::string_view, static_cast<std::size_t>(SystemLanguage::Hindi)> Languages{
    "af", "ar", "eu", "be", "bg", "ca", "zh-CN", "cs", "da", "nl", "en", "et", "fo",    "fi",
    "fr", "de", "el", "he", "hu", "is", "id",    "it", "ja", "ko", "lv", "lt", "no",    "pl",
    "pt", "ro", "ru", "hr", "sk", "sl", "es",    "sv", "th", "tr", "uk", "vi", "zh-CN", "zh-TW"};

} // namespace

std::string_view GetCultureInfoByLanguage(SystemLanguage language, std::string_view fallback) {
    if (IsSupportLanguage(language)) return Languages[static_cast<std::size_t>(language)];
    if (language == SystemLanguage::Unknown) {
        LogWarning("The system language of this application is Unknown");
    } else {
        LogWarning("The system language of this application cannot be found!");
    }
    // This is the caller's own view, so its text must outlive the result.
    return fallback;
}

std::vector<SystemLanguage> SupportLanguages() {
    std::vector<SystemLanguage> languages;
    for (std::size_t i = 0; i < Languages.size(); ++i) languages.push_back(static_cast<SystemLanguage>(i));
    return languages;
}

bool IsSupportLanguage(SystemLanguage language) {
    return static_cast<std::size_t>(language) < Languages.size();
}

SystemLanguage DeviceLanguage() {
    const std::string& tag = Device::Language();
    const std::string code = tag.substr(0, tag.find('-'));
    // Chinese needs the whole tag: the table has only `zh-CN` and `zh-TW`, so a bare `zh` would
    // not be found.
    if (code == "zh") {
        const bool traditional = tag == "zh-TW" || tag == "zh-HK" || tag.starts_with("zh-Hant");
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (code == "hi") return SystemLanguage::Hindi;
    // A tag such as `en-US` has been cut to `en`, which stands at position 10 and so gives the
    // language numbered 10.
    const auto found = std::ranges::find(Languages, code);
    return found == Languages.end() ? SystemLanguage::Unknown : static_cast<SystemLanguage>(found - Languages.begin());
}

std::string_view PlayerCulture() {
    const std::string stored = Preferences::GetString(UtilityGame::LanguageSetting);
    // A stored language without a culture, such as Hindi, ends at the fallback; the device's
    // language is not tried then.
    const std::string_view culture =
        GetCultureInfoByLanguage(ParseEnum<SystemLanguage>(stored).value_or(DeviceLanguage()));
    return Resources::Exists(LanguageData::PathOf(culture, DefaultCategory)) ? culture : DefaultCultureInfo;
}
} // namespace Quillon::Localization::Locale
