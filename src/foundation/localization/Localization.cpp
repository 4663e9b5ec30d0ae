#include "foundation/localization/Localization.hpp"

#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Resources.hpp"
#include "foundation/utilities/Text.hpp"

namespace Quillon::Localization {
std::string LanguageData::PathOf(std::string_view culture, std::string_view category) {
    std::string folder = ToLower(culture);
    std::erase(folder, '-');
    return fmt::format("Localization/{}/{}", folder, category);
}

void LanguageData::Validate() const {
    if (data.keys.size() != data.values.size()) throw ContentError("needs as many values as keys");
}

std::string LocalizeProvider::Get(std::string_view category, std::string_view key) {
    const auto missing = [&](std::string_view why) {
        LogInfo("Key is not exist: {}-{} {}", category, key, why);
        return std::string();
    };
    auto cached = data.find(category);
    if (cached == data.end()) {
        try {
            cached = data.emplace(category, Load(category)).first;
        } catch (const std::exception& failure) {
            // An empty category, or a text table that is wrong: a text that is missing like any other, never an error
            // to the player. Nothing is cached, so each lookup says why.
            return missing(failure.what());
        }
    }
    const LanguageData* texts = cached->second.Get();
    if (!texts) return missing("no such text table");
    const auto text = texts->data.find(key);
    return text == texts->data.end() ? missing("no such key") : text->second;
}

LanguageData* LocalizeProvider::Load(std::string_view category) const {
    if (category.empty()) throw std::invalid_argument("category is empty");
    if (IsContain(category)) throw std::invalid_argument(fmt::format("category is exist: {}", category));
    return Resources::Load<LanguageData>(LanguageData::PathOf(localization.LocalCultureInfo(), category));
}

namespace {

Localization& current = ProcessWide<Localization>();

} // namespace

Localization& Localization::Current() {
    return current;
}

void Localization::SetLocalCultureInfo(std::string_view culture) {
    if (culture.empty() || culture == cultureInfo) return;
    localizeProvider.ClearData();
    cultureInfo = culture;
    LogInfo("language: {}", cultureInfo);
    try {
        cultureInfoChanged(*this);
    } catch (...) {
        // No listener may undo the change, whatever it throws.
    }
}
} // namespace Quillon::Localization
