#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

// A type lists, once and inside its body, the fields that content sets. They may be private. The list serves loading,
// instancing and saving; members left out of it start from their defaults in every instance.
//
// A field is a bool, a number, a string, a named enum, a `Vec2`, `Vec3`, `Quat` or `Color`, a `Ref`, a record with a
// list of its own, or a vector, array, optional or string-keyed map of these. One list holds up to 50 fields.
// A subclass that adds no field needs no list.
#define FIELDS(Type, Base, ...) FIELD_LIST(Type, (Base), __VA_ARGS__)
// The same for a plain record with no base.
#define RECORD_FIELDS(Type, ...) FIELD_LIST(Type, (), __VA_ARGS__)

// Overload resolution on `ListedAs` finds the nearest class that has a list.
// NOLINTBEGIN(bugprone-macro-parentheses): `Type` is a type.
#define FIELD_LIST(Type, Bases, ...)                     \
    [[maybe_unused]] friend Type* ListedAs(Type* self) { \
        return self;                                     \
    }                                                    \
    BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())
// NOLINTEND(bugprone-macro-parentheses)

// Names an enum's values, after its definition; the nested form is for an enum inside a class.
#define ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define NESTED_ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)
