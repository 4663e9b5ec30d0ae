#pragma once

#include <condition_variable>
#include <mutex>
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

    // What the writer is to save.
    struct Work {
        PreferenceChanges changes;
        bool renew = false;

        bool IsEmpty() const { return changes.empty() && !renew; }
    };

    void HandOver(Backup backup);
    void Write(const std::stop_token& stop);
    // One attempt. What it has saved leaves `work`.
    void Save(Work& work);
    void FoundDamage();

    FolderLock lock;
    PreferenceFile file;

    std::mutex mutex;
    std::condition_variable_any changed;
    Work queued;
    std::uint64_t requested = 0;
    std::uint64_t attempted = 0;
    // The writer's. All the values as of the latest hand-over it has taken, so that the attempt that finds the file
    // damaged writes the good copy from them at once.
    PreferenceMap values;
    bool damaged = false; // the file stays in use until the next launch sets it aside
    std::jthread writer;
};
