/*
 * Scrambles text by XOR with a repeating key and builds the rest on that: numbers become text
 * first, then are scrambled, then go to the preference store or a file. Reading runs the same
 * steps backwards. All of it shares one key setting, so values can be read back only while that
 * key stays the same.
 */
#include "player_state/files/EncryptHelper.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/core/ParseNumber.hpp"
#include "engine/core/Setting.hpp"
#include "engine/storage/Preferences.hpp"

namespace EncryptHelper {
namespace {

// The fixed length also keeps the key from being empty, which the modulo in EncryptString relies
// on. The letter is taken as unsigned char because std::isalpha is undefined for negative values.
bool IsSixLetters(const std::string& key) {
    return key.size() == 6 && std::ranges::all_of(key, [](unsigned char letter) { return std::isalpha(letter); });
}

// What was saved under one key cannot be read under another.
const Setting<std::string> ScrambleKey{"saves.scrambleKey", "Turret", IsSixLetters};

template <class Number>
Number ToNumber(std::string_view text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number) throw std::invalid_argument("The scrambled value is not a number");
    return *number;
}

} // namespace

std::string EncryptString(std::string_view text) {
    const std::string& key = ScrambleKey.Get();
    std::string bytes(text);
    // With the key letter 'a' (0x61), the text '1' (0x31) becomes 0x50, and 0x50 ^ 0x61 gives 0x31
    // again. The key starts over after its last letter.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

std::string DecryptString(std::string_view scrambled) {
    // XOR with the same key undoes itself, so scrambling a second time restores the text.
    return EncryptString(scrambled);
}

std::string EncryptInt(int value) {
    return EncryptString(fmt::format("{}", value));
}

std::string EncryptFloat(float value) {
    // Without a precision fmt writes the shortest text that reads back as the same float, so
    // nothing is lost.
    return EncryptString(fmt::format("{}", value));
}

int DecryptInt(std::string_view scrambled) {
    return ToNumber<int>(DecryptString(scrambled));
}

float DecryptFloat(std::string_view scrambled) {
    return ToNumber<float>(DecryptString(scrambled));
}

void SetInt(std::string_view key, int value) {
    Preferences::SetString(key, EncryptInt(value));
}

void SetFloat(std::string_view key, float value) {
    Preferences::SetString(key, EncryptFloat(value));
}

void SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, EncryptString(value));
}

int GetInt(std::string_view key) {
    return DecryptInt(Preferences::GetString(key));
}

float GetFloat(std::string_view key) {
    return DecryptFloat(Preferences::GetString(key));
}

std::string GetString(std::string_view key) {
    return DecryptString(Preferences::GetString(key));
}

void SaveInt(const std::filesystem::path& path, int value) {
    // The file is opened as not scrambled because EncryptInt has done it already; a second pass
    // would turn the number back into plain text. LoadInt and the float pair follow the same rule.
    DataFile(path, Scrambled::No).Write(EncryptInt(value));
}

void SaveFloat(const std::filesystem::path& path, float value) {
    DataFile(path, Scrambled::No).Write(EncryptFloat(value));
}

int LoadInt(const std::filesystem::path& path) {
    return DecryptInt(DataFile(path, Scrambled::No).Read());
}

float LoadFloat(const std::filesystem::path& path) {
    return DecryptFloat(DataFile(path, Scrambled::No).Read());
}
} // namespace EncryptHelper
