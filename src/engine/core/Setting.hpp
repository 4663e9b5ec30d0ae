#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ProcessWide.hpp"

namespace Settings {
// Gives a setting the value written in `text`. Throws a `FatalError` that names an unknown key or a bad value.
void Set(std::string_view key, std::string_view text);

void Declare(std::string_view key, std::function<bool(std::string_view)> assign);
// Every declared key, in alphabetical order.
std::vector<std::string> Keys();
bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, std::string& value);
} // namespace Settings

// A value with a shipped default that the settings file or `--set` may override. Declare it where it is used:
//
//     inline const Setting<float> VideoSeconds{"ads.videoSeconds", 5, [](const float& s) { return s >= 0; }};
template <class T>
class Setting {
public:
    Setting(std::string_view key, T shipped, bool (*isValid)(const T&) = nullptr) : value(ProcessWide<T>(shipped)) {
        Settings::Declare(key, [&value = value, isValid](std::string_view text) {
            T parsed{};
            if (!Settings::Parse(text, parsed) || (isValid && !isValid(parsed))) return false;
            value = parsed;
            return true;
        });
    }

    const T& Get() const { return value; }

private:
    T& value;
};
