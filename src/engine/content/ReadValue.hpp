/*
 * Fills a typed value from JSON, choosing at compile time how each type is read. ReadValue is the
 * entry point and calls the helpers for records, lists, maps, enums and references, which call it
 * again for what they contain. The Reader does the checking and carries the current place, which a
 * Step extends around each member or item. A failure throws midway, so the target may then be
 * partly changed.
 */
#pragma once

#include <limits>
#include <utility>

#include "engine/content/EnumNames.hpp"
#include "engine/content/FieldKinds.hpp"
#include "engine/content/Reader.hpp"

// Reads over what `to` already holds: a record keeps the fields that are left out, a list is replaced.
// A type with a form of its own gives itself `void ReadFrom(const Json&, Reader&)`.
template <class T>
void ReadValue(const Json& from, T& to, Reader& reader);

// Driven by the members in the JSON rather than by the fields, which is why omitted fields keep
// their values and unknown names are noticed.
template <class T>
void ReadFields(const Json& from, T& to, Reader& reader) {
    for (const Json::Member& member : reader.Members(from)) {
        if (reader.CountsAsLeftOut(member.value)) continue;
        // Must be alive while the value is read, so that a failure names this member; its end
        // restores the outer place.
        const Reader::Step step(reader, member.key);
        bool known = false;
        ForEachField<T>([&](std::string_view name, auto field) {
            // The walk cannot be cut short, so `known` makes later fields do nothing. If a base
            // and a subclass list the same name, the base's field is used.
            if (known || name != member.key) return;
            known = true;
            ReadValue(member.value, to.*field, reader);
        });
        if (!known) reader.OnUnknownField(typeid(T));
    }
}

// By name, or by the number of a value that has one.
template <class Enum>
Enum ReadEnum(const Json& from, Reader& reader) {
    if (const auto* number = from.As<std::int64_t>()) {
        const auto value = static_cast<Enum>(*number);
        // Casting back catches numbers that the enum's underlying type cannot hold. With an 8-bit
        // unsigned one, 256 would become 0 and could pass as a named value, but 0 differs from 256
        // and fails.
        if (static_cast<std::int64_t>(value) != *number || EnumName(value).empty()) reader.Fail("no such value");
        return value;
    }
    const std::optional<Enum> value = ParseEnum<Enum>(reader.Text(from));
    if (!value) reader.Fail("no value is named \"" + reader.Text(from) + '"');
    return *value;
}

// `Target` must be complete here: include its header in the file that registers the type.
template <class Target>
void ReadReference(const Json& from, Ref<Target>& to, Reader& reader) {
    // Captures nothing, so it converts to the plain function pointer that `Resolve` takes.
    constexpr auto accepts = [](const Object& object) { return dynamic_cast<const Target*>(&object) != nullptr; };
    to = from.IsNull() ? nullptr : dynamic_cast<Target*>(&reader.Resolve(reader.Text(from), accepts, typeid(Target)));
}

template <FieldKind::List List>
void ReadList(const Json& from, List& to, Reader& reader) {
    const Json::Array& items = reader.Items(from);
    if constexpr (FieldKind::IsFixedList<List>) {
        // A fixed list has no way to leave items out: its length must match exactly.
        if (items.size() != to.size()) reader.Fail("expected a list of " + std::to_string(to.size()));
    } else {
        to = List(items.size());
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Reader::Step step(reader, i);
        // Each item is built from its defaults and then moved in, so nothing of an old item shows
        // through. A separate variable also suits `std::vector<bool>`, whose elements cannot be
        // bound to a `bool&`.
        typename List::value_type item{};
        ReadValue(items[i], item, reader);
        to[i] = std::move(item);
    }
}

// Adds to the map instead of replacing it: entries that the JSON does not mention stay, and an
// existing entry is read over.
template <FieldKind::Map Map>
void ReadMap(const Json& from, Map& to, Reader& reader) {
    for (const Json::Member& member : reader.Members(from)) {
        const Reader::Step step(reader, member.key);
        typename Map::key_type key{};
        // Wrapping the key as a text value lets it pass through the same reading and checks as any
        // other text.
        ReadValue(Json(member.key), key, reader);
        ReadValue(member.value, to[key], reader);
    }
}

template <class T>
void ReadValue(const Json& from, T& to, Reader& reader) {
    // The order of the cases matters. A type's own form comes first, then the Reader's overloads,
    // which take bool before the integer case can claim it. Integers do not match those overloads,
    // because an `int&` cannot bind to a `float&`.
    if constexpr (requires { to.ReadFrom(from, reader); }) {
        to.ReadFrom(from, reader);
    } else if constexpr (requires { reader.Read(from, to); }) {
        reader.Read(from, to);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        // Capped because JSON whole numbers are held as signed 64-bit values. An 8-bit unsigned
        // field accepts 0 to 255, while an unsigned 64-bit one stops at the signed maximum.
        constexpr auto max = std::min<std::uint64_t>(Limits::max(), std::numeric_limits<std::int64_t>::max());
        to = static_cast<T>(reader.WholeNumber(from, Limits::min(), max));
    } else if constexpr (std::is_enum_v<T>) {
        to = ReadEnum<T>(from, reader);
    } else if constexpr (FieldKind::Reference<T>) {
        ReadReference(from, to, reader);
    } else if constexpr (FieldKind::Optional<T>) {
        // Null empties the optional; any other value is read over the one already held, if there
        // is one.
        if (from.IsNull()) return to.reset();
        ReadValue(from, to ? *to : to.emplace(), reader);
    } else if constexpr (FieldKind::List<T>) {
        ReadList(from, to, reader);
    } else if constexpr (FieldKind::Map<T>) {
        ReadMap(from, to, reader);
    } else {
        static_assert(FieldKind::Record<T>, "this field's type needs a field list of its own");
        ReadFields(from, to, reader);
    }
}
