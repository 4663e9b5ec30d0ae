#include "engine/core/Setting.hpp"

#include <cmath>
#include <map>

#include <fmt/core.h>

#include "engine/core/Errors.hpp"
#include "engine/core/ParseNumber.hpp"

namespace {

// Declarations describe the program, not a run of it, so they outlive a reset; each value is a `ProcessWide`.
auto& Declared() {
    static std::map<std::string, std::function<bool(std::string_view)>, std::less<>> declared;
    return declared;
}

} // namespace

void Settings::Set(std::string_view key, std::string_view text) {
    const auto setting = Declared().find(key);
    if (setting == Declared().end()) throw FatalError(fmt::format("unknown setting \"{}\"", key));
    // The value stays out of the message: it may be a password.
    if (!setting->second(text)) throw FatalError(fmt::format("bad value for the setting \"{}\"", key));
}

void Settings::Declare(std::string_view key, std::function<bool(std::string_view)> assign) {
    Declared().insert_or_assign(std::string(key), std::move(assign));
}

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, assign] : Declared()) keys.push_back(key);
    return keys;
}

bool Settings::Parse(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool Settings::Parse(std::string_view text, int& value) {
    const auto number = ParseNumber<int>(text);
    value = number.value_or(0);
    return number.has_value();
}

bool Settings::Parse(std::string_view text, float& value) {
    const auto number = ParseNumber<float>(text);
    value = number.value_or(0);
    return number && std::isfinite(value);
}

bool Settings::Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}
