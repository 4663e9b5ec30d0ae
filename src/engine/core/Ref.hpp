#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Object.hpp"

[[noreturn]] void ThrowNullRef();

// A reference that reads as null once its object is destroyed. It owns nothing and `T` may be incomplete.
// Whatever outlives a call holds one of these; plain pointers and references are for the length of a call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), id(object ? object->GetId() : Object::Id{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), id(other.GetId()) {}

    T* Get() const { return id.IsLive() ? pointer : nullptr; }
    explicit operator bool() const { return id.IsLive(); }
    Object::Id GetId() const { return id; }

    // Both throw on null, which the frame loop logs as an error.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id.IsLive()) ThrowNullRef();
        return *pointer; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn): an empty id is never live
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T* pointer = nullptr;
    Object::Id id;
};
