#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/storage/FolderLock.hpp"
#include "engine/storage/PreferenceFile.hpp"

// Puts a file behind `Preferences` for as long as it lives, and commits to it on a thread of its own.
// Changes are only ever handed over between frames, so the disk always holds the state at the end of some frame.
class PreferenceStore {
public:
    explicit PreferenceStore(const std::filesystem::path& folder);
    ~PreferenceStore();

    // Hands the changes over if a flush was asked for or they have waited long enough.
    void EndFrame();
    // Hands them over now and waits; the good copy is renewed too.
    void SaveNow();
    // Returns when everything handed over is on disk, or has failed once.
    void WaitUntilIdle();

private:
    enum class Backup { Keep, Renew };

    void HandOver(Backup backup);
    void Write(const std::stop_token& stop);

    FolderLock lock;
    PreferenceFile file;

    std::mutex mutex;
    std::condition_variable_any changed;
    PreferenceChanges queued;
    // What the good copy is to hold, should the file turn out damaged; empty when no renewal is wanted.
    std::optional<PreferenceMap> backupWanted;
    bool damageTold = false; // the writer's
    std::uint64_t requested = 0;
    std::uint64_t attempted = 0;
    std::jthread writer;
};
