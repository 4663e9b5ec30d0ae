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

    // Hands the changes over if a flush was asked for or they have waited long enough, and all the values whenever
    // the writer needs them.
    void EndFrame();
    // Hands them over now and waits; the good copy is renewed too.
    void SaveNow();
    // Returns when everything handed over is on disk, or has failed once.
    void WaitUntilIdle();

private:
    enum class Backup { Keep, Renew };

    // What the writer is to save. The values are all of them as of the latest hand-over, which a damaged file needs
    // in place of the changes; they are left out while the file is sound and no renewal of the good copy asks for them.
    struct Work {
        PreferenceChanges changes;
        bool renew = false;
        std::optional<PreferenceMap> values;

        bool IsEmpty() const { return changes.empty() && !renew && !values; }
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
    bool damaged = false; // the writer's; the file stays in use until the next launch sets it aside
    std::jthread writer;
};
