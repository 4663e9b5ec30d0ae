/*
 * Sorts field types into kinds at compile time and walks the field list of a record. Code that
 * reads, copies or stores values picks its branch by these concepts and reaches the fields through
 * ForEachField.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/content/Fields.hpp"
#include "engine/core/Ref.hpp"

namespace FieldKind {
template <class T, template <class...> class Of>
inline constexpr bool IsA = false;
template <template <class...> class Of, class... Args>
inline constexpr bool IsA<Of<Args...>, Of> = true;

template <class T>
inline constexpr bool IsFixedList = false;
template <class T, std::size_t Size>
inline constexpr bool IsFixedList<std::array<T, Size>> = true;

// Holds for a subclass without a list too, since its pointer converts to the base that `ListedAs`
// accepts.
template <class T>
concept Record = requires(T* record) {
    ListedAs(record);
};
template <class T>
concept Reference = IsA<T, Ref>;
template <class T>
concept Optional = IsA<T, std::optional>;
template <class T>
concept List = IsA<T, std::vector> || IsFixedList<T>;
template <class T>
concept Map = IsA<T, std::map> || IsA<T, std::unordered_map>;
} // namespace FieldKind

// Calls `visit(name, memberPointer)` for every listed field of `T`, those of its bases first.
template <class T, class Visit>
void ForEachField(Visit&& visit) {
    // `Listed` is the nearest class with a list, perhaps a base of `T`; its member pointers work
    // on a `T` as well. A type without any list is passed over silently, which also ends the walk
    // up the bases.
    if constexpr (FieldKind::Record<T>) {
        using Listed = std::remove_pointer_t<decltype(ListedAs(static_cast<T*>(nullptr)))>;
        constexpr unsigned Any = boost::describe::mod_any_access;
        boost::mp11::mp_for_each<boost::describe::describe_bases<Listed, Any>>(
            [&]<class Base>(Base) { ForEachField<typename Base::type>(visit); });
        boost::mp11::mp_for_each<boost::describe::describe_members<Listed, Any>>(
            [&](auto field) { visit(std::string_view(field.name), field.pointer); });
    }
}
