/*
 * Constants stand in for literal keys, so a misspelt one fails to compile, and the lookup fills in
 * the category.
 */
#pragma once

#include <string>

#include "foundation/localization/Localization.hpp"

// The texts of the default category by name: `R::localize::Get(R::localize::play)`.
namespace R::localize {
inline constexpr std::string_view play = "play";
inline constexpr std::string_view store = "store";
inline constexpr std::string_view no_ads = "no_ads";
inline constexpr std::string_view battle = "battle";
inline constexpr std::string_view library = "library";
inline constexpr std::string_view artifact = "artifact";

// Accepts keys without a constant here too, since it takes plain text.
inline std::string Get(std::string_view key) {
    return Quillon::Localization::Localization::Current().Get(Quillon::Localization::DefaultCategory, key);
}
} // namespace R::localize
