#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The player's key-value store. Reads and writes go to memory; what one frame wrote reaches the disk together,
// within a second. A key that is absent or holds another type reads as the fallback. Main thread only.
namespace Preferences {
bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
const PreferenceMap& All();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);

enum class SavingState {
    Sound,
    // The file has been found damaged. For the rest of the run everything goes to the good copy instead, which the
    // next launch puts in the file's place, so the progress is kept all the same.
    FileDamaged,
    // The last attempt saved nothing. The store keeps trying, and once an attempt succeeds the state is one of the
    // others again.
    Failing,
};

// Asks for the commit to begin at the end of this frame.
void Flush();
SavingState Saving();
} // namespace Preferences
