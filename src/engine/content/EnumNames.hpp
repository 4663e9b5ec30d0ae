/*
 * Turns described enum values into their names and back, matching the exact spelling.
 */
#pragma once

#include <optional>
#include <string_view>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "engine/content/Fields.hpp"

// Empty for a value without a name.
template <class Enum>
std::string_view EnumName(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        // `mp_for_each` cannot stop early, so once a match is found the remaining enumerators are
        // passed over.
        if (!found && name == enumerator.name) found = enumerator.value;
    });
    return found;
}
