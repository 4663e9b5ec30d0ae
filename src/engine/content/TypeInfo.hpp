#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Object.hpp"

class InstanceMap;
class Json;
class Reader;

// "Tovarin::EventDispatcher" gives "Tovarin.EventDispatcher" and "EventDispatcher".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

// What the engine knows of a component or asset type. Content names it by its short name.
struct TypeInfo {
    const std::type_info& type;
    std::unique_ptr<Object> (*create)();
    unsigned hooks = 0;
    // These are null until the type is registered.
    void (*read)(const Json& from, Object& to, Reader& reader) = nullptr;
    void (*copy)(const Object& from, Object& to, const InstanceMap& instances) = nullptr;
    // What the `Ref` field of that name points at; null for any other field.
    Object* (*follow)(const Object& from, std::string_view field) = nullptr;
};

// Makes an asset from the bytes of a file that is not JSON.
using FileDecoder = std::unique_ptr<Object> (*)(std::string bytes);

namespace TypeRegistry {
void Add(const TypeInfo& info);
const TypeInfo* Find(std::string_view shortName);
void AddDecoder(std::string_view extension, FileDecoder decoder);
FileDecoder FindDecoder(std::string_view extension);
} // namespace TypeRegistry
