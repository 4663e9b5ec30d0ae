/*
 * Stands in front of the C library's hard link calls and fails them while a flag is set, passing
 * them on otherwise. The object's lifetime sets and clears that one flag, so two must not overlap:
 * the first to end lifts the refusal for both.
 */
#include "support/NoHardLinks.hpp"

#include <atomic>
#include <cerrno>

#include <dlfcn.h>

namespace {

std::atomic<bool> refused = false;

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT searches past this program's own definition; a plain lookup could find the wrapper
    // again and recurse.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// These take the place of the C library's for the whole program, its libraries too.
extern "C" int link(const char* from, const char* to) noexcept {
    if (refused) {
        errno = EPERM;
        return -1;
    }
    static const auto real = Real<int(const char*, const char*)>("link");
    return real(from, to);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    if (refused) {
        errno = EPERM;
        return -1;
    }
    static const auto real = Real<int(int, const char*, int, const char*, int)>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}

NoHardLinks::NoHardLinks() {
    refused = true;
}

NoHardLinks::~NoHardLinks() {
    refused = false;
}
