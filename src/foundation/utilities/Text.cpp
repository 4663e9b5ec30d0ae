/*
 * Changes case by way of code points, and trims, splits and replaces text. `Trim` and `Split`
 * return views into their input, so the caller must keep that text alive.
 */
#include "foundation/utilities/Text.hpp"

#include <algorithm>
#include <filesystem>
#include <locale>
#include <regex>

namespace {

// Case tables for all of Unicode where the system has them, else for ASCII.
const std::locale& CaseRules() {
    // Built once, as the lookup by name is costly to repeat for each letter and throws where the
    // system lacks the locale.
    static const std::locale rules = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return rules;
}

std::string ChangeCase(std::string_view text, wchar_t (*change)(wchar_t, const std::locale&)) {
    // `path` is the standard library's one converter between UTF-8 and code points that is not deprecated.
    std::u32string letters;
    try {
        letters = std::filesystem::path(text).u32string();
    } catch (const std::filesystem::filesystem_error&) {
        return std::string(text);
    }
    // Letters are mapped one to one, so a letter whose other case takes two, such as the German
    // sharp s, stays as it is.
    for (char32_t& letter : letters) letter = static_cast<char32_t>(change(static_cast<wchar_t>(letter), CaseRules()));
    return std::filesystem::path(letters).string();
}

} // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    // When nothing but trimmed characters is left, the search gives `npos`; `min` turns that into
    // the whole length, and below `npos` + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; the text after the last separator is added below the loop.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, [](wchar_t letter, const std::locale& rules) { return std::toupper(letter, rules); });
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, [](wchar_t letter, const std::locale& rules) { return std::tolower(letter, rules); });
}

namespace StringExtensions {
std::string TrimNumber(std::string text) {
    std::erase_if(text, [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    return text;
}

std::string ReplaceIgnoreCase(const std::string& text, const std::string& pattern, const std::string& replacement) {
    // In `replacement`, `$1` and `$&` stand for parts of the match. A malformed pattern throws
    // `std::regex_error`.
    return std::regex_replace(text, std::regex(pattern, std::regex::icase), replacement);
}
} // namespace StringExtensions
