/*
 * Brings settings from a JSON file or a single KEY=VALUE text to the same `Settings::Set`, as text
 * in both cases. Members of a file are applied as they are met, so those before a bad one have
 * already been set when the error is thrown.
 */
#include "app/UserSettings.hpp"

#include <fmt/core.h>

#include "engine/content/Json.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Setting.hpp"

namespace {

// The prefix is empty at the top and ends in a dot below it: {"ads": {"videoSeconds": 5}} recurses
// with "ads." and sets "ads.videoSeconds".
void ApplyMembers(const Json::Members& members, const std::string& prefix) {
    for (const auto& [name, value] : members) {
        const std::string key = prefix + name;
        if (const auto* group = value.As<Json::Members>()) {
            ApplyMembers(*group, key + '.');
        } else if (const auto* text = value.As<std::string>()) {
            Settings::Set(key, *text);
        } else if (value.IsNumber() || value.As<bool>()) {
            // `As` tests the type and not the value, so false gets here too. An array or a null
            // falls through to the error.
            Settings::Set(key, value.Dump());
        } else {
            throw FatalError(fmt::format("bad value for the setting \"{}\"", key));
        }
    }
}

} // namespace

void UserSettings::ApplyFile(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return;
    try {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) throw FatalError("the file cannot be read");
        const Json settings = Json::Parse(*text);
        if (!settings.As<Json::Members>()) throw FatalError("expected an object");
        ApplyMembers(*settings.As<Json::Members>(), {});
    } catch (const std::runtime_error& error) {
        throw FatalError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void UserSettings::Apply(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) throw FatalError(fmt::format("expected KEY=VALUE, not \"{}\"", assignment));
    // Only the first `=` divides, so a value may hold more of them: "a=b=c" sets "a" to "b=c".
    Settings::Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}
