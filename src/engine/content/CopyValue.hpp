/*
 * Copies the listed fields of an original into its new instance, so that references inside the
 * instantiated tree lead to the copies. The map has to be filled and sealed before CopyFields
 * runs, because references are looked up in it. CopyValue and CopyFields call each other to reach
 * references nested in records, lists, maps and optionals.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/content/FieldKinds.hpp"

// Which copy stands for which original while one tree of objects is instantiated.
class InstanceMap {
public:
    void Add(const Object& original, Object& copy) { pairs.emplace_back(original.GetId().slot, &copy); }
    // Between the last `Add` and the first `Find`.
    void Seal() { std::ranges::sort(pairs, {}, &Pair::first); }

    // A binary search by slot, which needs the sorted order from `Seal`. Only slots are compared,
    // so `IsLive` must hold as well before a copy is returned.
    Object* Find(Object::Id original) const {
        const auto pair = std::ranges::lower_bound(pairs, original.slot, {}, &Pair::first);
        return pair != pairs.end() && pair->first == original.slot && original.IsLive() ? pair->second : nullptr;
    }

private:
    using Pair = std::pair<std::uint32_t, Object*>;
    std::vector<Pair> pairs;
};

// Copies a field into a new instance, turning references to originals into references to their copies.
template <class T>
void CopyValue(const T& from, T& to, const InstanceMap& instances);

template <class T>
void CopyFields(const T& from, T& to, const InstanceMap& instances) {
    ForEachField<T>([&](std::string_view, auto field) { CopyValue(from.*field, to.*field, instances); });
}

template <class T>
void CopyValue(const T& from, T& to, const InstanceMap& instances) {
    if constexpr (FieldKind::Reference<T>) {
        Object* copy = instances.Find(from.GetId());
        // A reference to an object outside the tree finds no copy and keeps its target. The cast
        // is unchecked, so a copy must have its original's type.
        to = copy ? T(static_cast<decltype(from.Get())>(copy)) : from;
    } else if constexpr (FieldKind::Record<T> && !requires { &T::ReadFrom; }) {
        CopyFields(from, to, instances);
    } else {
        to = from;
        if constexpr (FieldKind::Optional<T>) {
            if (from) CopyValue(*from, to.emplace(), instances);
        } else if constexpr (FieldKind::Map<T>) {
            for (const auto& [key, item] : from) CopyValue(item, to[key], instances);
        } else if constexpr (FieldKind::List<T>) {
            if constexpr (std::is_class_v<typename T::value_type>) {
                for (std::size_t i = 0; i < from.size(); ++i) {
                    // A fresh item leaves a record's unlisted members at their defaults, undoing
                    // what the whole assignment above brought over.
                    to[i] = typename T::value_type{};
                    CopyValue(from[i], to[i], instances);
                }
            }
        } else if constexpr (FieldKind::Record<T>) {
            CopyFields(from, to, instances);
        }
    }
}
