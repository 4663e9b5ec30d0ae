#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/storage/Preferences.hpp"

namespace SQLite {
class Database;
} // namespace SQLite

// New values by key; an empty one deletes its key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// The preferences on disk: one SQLite file, and beside it the last copy known to be good.
class PreferenceFile {
public:
    // Reads everything into `values`. A damaged file is set aside and the good copy takes over; a file that cannot
    // be used for another reason throws a `FatalError`.
    PreferenceFile(const std::filesystem::path& folder, PreferenceMap& values);
    ~PreferenceFile();

    // All or nothing; throws on failure.
    void Commit(const PreferenceChanges& changes);
    // Renews the good copy, and answers whether the file is sound. A damaged file is not copied: the copy is written
    // from `values`, which are what the file ought to hold. On failure the old copy stays.
    bool BackUp(const PreferenceMap& values);

private:
    void Open(PreferenceMap& values);
    bool OpenOrSetAside(PreferenceMap& values);
    void SetAside();

    std::filesystem::path file;
    std::filesystem::path backup;
    std::unique_ptr<SQLite::Database> database;
};
