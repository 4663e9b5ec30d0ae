#pragma once

#include <concepts>

namespace ObjectCopier {
// Plain records hold their parts by value, so a copy shares nothing but the assets and templates it refers to.
// A type that cannot be copied is refused at compile time.
template <std::copy_constructible T>
T Clone(const T& source) {
    return source;
}
} // namespace ObjectCopier
