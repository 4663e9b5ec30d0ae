#pragma once

#include "engine/content/ReadValue.hpp"

// The stored form of a plain value: a record's fields in their listed order, an enum as its number.
// A type with a form of its own gives itself `Json ToJson() const`.
template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::isinf(value) ? Json(value > 0 ? "inf" : "-inf") : Json(static_cast<double>(value));
    } else if constexpr (FieldKind::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (FieldKind::List<T>) {
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (FieldKind::Map<T>) {
        Json::Members members;
        for (const auto& [key, item] : value) members.push_back({key, ToJson(item)});
        return members;
    } else {
        static_assert(FieldKind::Record<T>, "this type has no stored form");
        Json::Members members;
        ForEachField<T>([&](std::string_view name, auto field) {
            members.push_back({std::string(name), ToJson(value.*field)});
        });
        return members;
    }
}

// Absent and null members keep their defaults and unknown ones are ignored. A value of the wrong kind throws a
// `JsonError`.
template <class T>
T FromJson(const Json& json) {
    T value{};
    Reader reader({}, Reader::Mode::Lenient);
    ReadValue(json, value, reader);
    return value;
}
