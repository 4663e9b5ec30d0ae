#pragma once

#include "engine/content/Serialize.hpp"

// Lists as JSON text, in the form {"Items": [...]}. Text that is not in it throws a `JsonError`.
namespace JsonHelper {
template <class T>
struct Wrapper {
    std::vector<T> Items;

    RECORD_FIELDS(Wrapper, Items)
};

// One member or item a line.
std::string Indented(const Json& json);

template <class T>
std::vector<T> FromJson(std::string_view json) {
    return ::FromJson<Wrapper<T>>(Json::Parse(json)).Items;
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    const Json json = ::ToJson(Wrapper<T>{array});
    return prettyPrint ? Indented(json) : json.Dump();
}
} // namespace JsonHelper
