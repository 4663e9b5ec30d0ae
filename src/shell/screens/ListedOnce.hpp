#pragma once

#include <algorithm>
#include <optional>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/content/Fields.hpp"

// The first value of a named enum that the entries of `table` do not name exactly once through `key`, or none when
// each is there once.
template <class Table, class Entry, class Enum>
constexpr std::optional<Enum> NotListedOnce(const Table& table, Enum Entry::*key) {
    std::optional<Enum> fault;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (!fault && std::ranges::count(table, enumerator.value, key) != 1) fault = enumerator.value;
    });
    return fault;
}

// For a table that must hold one entry per value, checked as it is built:
//
//     static_assert(ListsEachOnce<NotListedOnce(table, &Entry::state).value_or(NoValue<GameState>)>());
//
// A fault stops the build, and the compiler's message names the value, as in `ListsEachOnce<GameState::Store>`.
template <class Enum>
constexpr Enum NoValue = static_cast<Enum>(-1);

template <auto Fault>
constexpr bool ListsEachOnce() {
    static_assert(Fault == NoValue<decltype(Fault)>, "the table lists this value other than once");
    return true;
}
