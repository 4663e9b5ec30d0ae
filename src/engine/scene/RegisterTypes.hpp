/*
 * Fills in a type's TypeInfo from its fields and adds it to the TypeRegistry, where loading finds
 * it by name. Assets get only a reader, while components also get functions that copy their fields
 * and follow a reference by field name.
 */
#pragma once

#include "engine/content/Asset.hpp"
#include "engine/content/CopyValue.hpp"
#include "engine/content/ReadValue.hpp"
#include "engine/scene/SceneObject.hpp"

// Gives null both when the reference is empty and when T has no reference field of that name.
// Other kinds of field are left out at compile time.
template <class T>
Object* FollowField(const Object& from, std::string_view field) {
    const Object* target = nullptr;
    ForEachField<T>([&]<class Value, class Class>(std::string_view name, Value Class::*member) {
        if constexpr (FieldKind::Reference<Value>) {
            if (name == field) target = (static_cast<const T&>(from).*member).Get();
        }
    });
    return const_cast<Object*>(target);
}

template <class T>
void RegisterType() {
    TypeInfo& info = TypeOf<T>();
    // A reader that is already set marks T as registered, so naming a type twice adds it once.
    if (info.read) return;
    info.read = [](const Json& from, Object& to, Reader& reader) { ReadFields(from, static_cast<T&>(to), reader); };
    if constexpr (std::derived_from<T, Component>) {
        info.copy = [](const Object& from, Object& to, const InstanceMap& instances) {
            CopyFields(static_cast<const T&>(from), static_cast<T&>(to), instances);
        };
        info.follow = FollowField<T>;
    } else {
        static_assert(std::derived_from<T, Asset>, "only components and assets are registered");
    }
    TypeRegistry::Add(info);
}

// Lets content name these components and assets, and instantiation copy their fields.
template <class... Types>
void RegisterTypes() {
    (RegisterType<Types>(), ...);
}

// Files ending in `extension` (".svg") load through `static std::unique_ptr<T> T::Decode(std::string bytes)`.
template <std::derived_from<Asset> T>
void RegisterFileType(std::string_view extension) {
    TypeRegistry::AddDecoder(extension,
                             [](std::string bytes) -> std::unique_ptr<Object> { return T::Decode(std::move(bytes)); });
}
