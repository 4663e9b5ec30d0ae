#pragma once

#include <filesystem>
#include <functional>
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

    // All or nothing. Answers false, having written nothing, when the file turns out damaged; throws on any other
    // failure.
    bool Commit(const PreferenceChanges& changes);
    // Renews the good copy from the file, and answers whether the file is sound; a damaged file is not copied. On any
    // other failure the old copy stays.
    bool BackUp();
    // Writes the good copy from `values`, which are what a damaged file ought to hold. From the first call on, the
    // next launch sets the file aside whatever it then finds there, and the good copy takes its place. Throws on
    // failure, and the old copy stays.
    void CopyValues(const PreferenceMap& values);

    // For tests of what a kill leaves: `watcher` is called after each step that changes the folder's names, the mark
    // or the good copy, on the thread that took it. The engine's shutdown clears it.
    static void WatchSteps(std::function<void()> watcher);

private:
    void Open(PreferenceMap& values);
    bool OpenOrSetAside(PreferenceMap& values);
    void SetAside();
    // Throws when the check itself cannot be made.
    bool IsSound();
    // Writes a file beside the good copy with `write`, then puts it in the copy's place.
    void RenewCopy(const std::function<void(const std::filesystem::path&)>& write);

    std::filesystem::path file;
    std::filesystem::path backup;
    // Beside the file while the good copy is newer than it, which only damage makes so.
    std::filesystem::path mark;
    std::unique_ptr<SQLite::Database> database;
    bool marked = false;
};
