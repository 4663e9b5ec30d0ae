/*
 * Places a file below the data folder and applies the scrambling on the way in and out, so callers
 * of DataFile deal in plain text.
 */
#include "player_state/files/DataFile.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "player_state/files/EncryptHelper.hpp"
#include "player_state/files/LoadDataHelper.hpp"

// With std::filesystem an absolute path replaces the folder it is joined to, so pass a relative
// one.
DataFile::DataFile(const std::filesystem::path& path, Scrambled scrambled)
    : location(Application::DataFolder() / path), scrambled(scrambled) {}

std::string DataFile::Read() const {
    const std::string bytes = LoadDataHelper::ReadDataText(location);
    return scrambled == Scrambled::Yes ? EncryptHelper::DecryptString(bytes) : bytes;
}

void DataFile::Write(std::string_view text) const {
    ReplaceFile(location, scrambled == Scrambled::Yes ? EncryptHelper::EncryptString(text) : std::string(text));
}
