#pragma once

#include <string>
#include <string_view>

struct DataCreatePlayer;

// The player record as JSON text. Players' saves depend on every name in it.
namespace StoredForm {
std::string Write(const DataCreatePlayer& record);
// Absent members keep their defaults and unknown ones are ignored. Throws a `JsonError` for a text that is no record.
DataCreatePlayer Read(std::string_view text);
} // namespace StoredForm
