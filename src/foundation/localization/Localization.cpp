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
    auto cached = data.find(category);
    if (cached == data.end()) cached = data.emplace(category, Load(category)).first;
    const LanguageData* texts = cached->second.Get();
    if (texts) {
        if (const auto text = texts->data.find(key); text != texts->data.end()) return text->second;
    }
    LogInfo("Key is not exist: {}-{} {}", category, key, texts ? "no such key" : "no such text table");
    return {};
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
    } catch (const std::exception&) {
        // No listener may undo the change.
    }
}
} // namespace Quillon::Localization
