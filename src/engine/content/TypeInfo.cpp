/*
 * Keeps the program-wide tables that lead from a short type name to its TypeInfo and from a file
 * extension to its decoder. The names come from the compiler's type information, made readable and
 * then shortened, and the same function makes the keys and the names in error messages.
 */
#include "engine/content/TypeInfo.hpp"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include <cxxabi.h>

namespace {

// Registration describes the program, not a run of it, so these are never reset.
auto& Types() {
    // Built on first use, so registering from another file's static initializer works in whatever
    // order those run.
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

auto& Decoders() {
    static std::map<std::string, FileDecoder, std::less<>> decoders;
    return decoders;
}

// Returns null for a missing key, which works because both tables hold pointers.
template <class Table>
typename Table::mapped_type FindIn(const Table& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

} // namespace

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`. It gives null on failure, and then
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first "<" ignores dots inside template arguments:
    // "Game.Box<Game.Door>" becomes "Box<Game.Door>". Without a dot, `npos` + 1 is 0 and the whole
    // name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

// Keeps the address of `info`, which must therefore outlive all lookups. Adding the same one again
// does nothing, but two types that differ only in namespace collide and throw.
void TypeRegistry::Add(const TypeInfo& info) {
    const auto [entry, added] = Types().try_emplace(ShortTypeName(info.type), &info);
    if (!added && entry->second != &info) throw std::logic_error("Two types are named " + entry->first);
}

const TypeInfo* TypeRegistry::Find(std::string_view shortName) {
    return FindIn(Types(), shortName);
}

void TypeRegistry::AddDecoder(std::string_view extension, FileDecoder decoder) {
    // The first decoder given for an extension stays; later ones are ignored.
    Decoders().try_emplace(std::string(extension), decoder);
}

FileDecoder TypeRegistry::FindDecoder(std::string_view extension) {
    return FindIn(Decoders(), extension);
}
