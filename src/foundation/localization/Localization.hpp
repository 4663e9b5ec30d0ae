#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/Asset.hpp"
#include "engine/core/Signal.hpp"
#include "foundation/csv/SerializableDictionary.hpp"
#include "foundation/localization/Locale.hpp"

namespace Quillon::Localization {
inline constexpr std::string_view DefaultCategory = "localize";

// The texts of one category in one culture.
class LanguageData : public Asset {
public:
    // "Localization/zhcn/localize" for the culture "zh-CN".
    static std::string PathOf(std::string_view culture, std::string_view category);

    void Validate() const override;

    CsvTools::StringStringDictionary data;

private:
    void OnLoaded() override { data.OnAfterDeserialize(); }

    FIELDS(LanguageData, Asset, data)
};

class Localization;

// The categories loaded so far for the service's culture.
class LocalizeProvider {
public:
    explicit LocalizeProvider(const Localization& localization) : localization(localization) {}

    std::string Get(std::string_view category, std::string_view key);
    // Null when there is no such asset. Throws `std::invalid_argument` for an empty or already loaded category, and a
    // `ContentError` for a table that is wrong.
    LanguageData* Load(std::string_view category) const;
    bool IsContain(std::string_view category) const { return data.contains(category); }
    void ClearData() { data.clear(); }

private:
    const Localization& localization;
    std::map<std::string, Ref<LanguageData>, std::less<>> data;
};

// Texts by category and key. Main thread only.
class Localization {
public:
    static Localization& Current();

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    const std::string& LocalCultureInfo() const { return cultureInfo; }
    // An empty culture is ignored.
    void SetLocalCultureInfo(std::string_view culture);
    // A text that cannot be found, for whatever reason, is logged and reads as empty.
    std::string Get(std::string_view category, std::string_view key) { return localizeProvider.Get(category, key); }

    // What a listener throws is swallowed.
    Signal<Localization&> cultureInfoChanged;

private:
    std::string cultureInfo{Locale::DefaultCultureInfo};
    LocalizeProvider localizeProvider{*this};
};
} // namespace Quillon::Localization
