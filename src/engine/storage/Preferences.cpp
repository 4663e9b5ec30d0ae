/*
 * Keeps the preferences in a map on the main thread and leaves the disk to a writer thread.
 * Setters note real changes in `unsaved`; `HandOver` moves these to `queued` under the mutex, and
 * the writer applies them to its own copy of the values and saves them with the mutex released.
 * `requested` and `attempted` number the hand-overs, so that a caller can wait for its own. What a
 * failed attempt leaves goes back to the queue.
 */
#include "engine/storage/Preferences.hpp"

#include <atomic>
#include <chrono>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/storage/PreferenceStore.hpp"

namespace {

// Leaves the other half of the promised second for the commit itself.
constexpr double LongestWait = 0.5;
constexpr std::chrono::seconds RetryInterval{1};

struct Memory {
    PreferenceMap values;
    PreferenceChanges unsaved;
    double unsavedSince = 0;
    bool flushAsked = false;
    std::atomic<Preferences::SavingState> saving = Preferences::SavingState::Sound;
};

Memory& memory = ProcessWide<Memory>();

template <class T>
const T* Find(std::string_view key) {
    const auto found = memory.values.find(key);
    return found == memory.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void NoteChange(std::string_view key, std::optional<PreferenceValue> value) {
    // Later changes do not restart the clock: with changes at 10.0 and 10.3 seconds, the first
    // frame to end at 10.5 or later hands both over.
    if (memory.unsaved.empty()) memory.unsavedSince = Time::RealNow();
    memory.unsaved.insert_or_assign(std::string(key), std::move(value));
}

void Apply(const PreferenceChanges& changes, PreferenceMap& values) {
    for (const auto& [key, value] : changes) {
        if (value) {
            values.insert_or_assign(key, *value);
        } else {
            values.erase(key);
        }
    }
}

void Set(std::string_view key, PreferenceValue value) {
    const auto found = memory.values.find(key);
    // An int 1 and a float 1 differ in type, so one replacing the other is a change. NaN equals
    // nothing, so setting it again is one too.
    if (found != memory.values.end() && found->second == value) return;
    memory.values.insert_or_assign(std::string(key), value);
    NoteChange(key, std::move(value));
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return memory.values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

const PreferenceMap& Preferences::All() {
    return memory.values;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Delete(std::string_view key) {
    if (memory.values.erase(std::string(key)) > 0) NoteChange(key, std::nullopt);
}

void Preferences::Flush() {
    memory.flushAsked = true;
}

Preferences::SavingState Preferences::Saving() {
    return memory.saving;
}

// Members are built in the order of their declaration: the lock before the file is opened,
// `values` once the file has been read, the thread last. Destruction runs backwards, so the writer
// is joined while what it uses still exists.
PreferenceStore::PreferenceStore(const std::filesystem::path& folder)
    : lock(folder),
      file(folder, memory.values),
      values(memory.values),
      writer([this](const std::stop_token& stop) { Write(stop); }) {}

PreferenceStore::~PreferenceStore() {
    SaveNow();
}

void PreferenceStore::EndFrame() {
    // The exchange comes first, so a flush asked for in a frame without changes is spent, not
    // kept. While `unsaved` is empty `unsavedSince` is stale, hence the test below.
    const bool due = std::exchange(memory.flushAsked, false) || Time::RealNow() - memory.unsavedSince >= LongestWait;
    if (!memory.unsaved.empty() && due) HandOver(Backup::Keep);
}

void PreferenceStore::SaveNow() {
    HandOver(Backup::Renew);
    WaitUntilIdle();
}

void PreferenceStore::WaitUntilIdle() {
    std::unique_lock guard(mutex);
    changed.wait(guard, [this] { return attempted == requested; });
}

void PreferenceStore::HandOver(Backup backup) {
    const std::scoped_lock guard(mutex);
    memory.unsaved.merge(queued.changes); // of two changes to one key, the newer stays
    queued.changes = std::exchange(memory.unsaved, {});
    queued.renew |= backup == Backup::Renew;
    ++requested;
    changed.notify_all();
}

void PreferenceStore::Write(const std::stop_token& stop) {
    std::unique_lock guard(mutex);
    const auto isRequested = [this] { return attempted != requested; };
    while (true) {
        if (queued.IsEmpty()) {
            changed.wait(guard, stop, isRequested);
        } else {
            // Work left by a failed attempt is tried again after the interval, even without a new
            // request.
            changed.wait_for(guard, stop, RetryInterval, isRequested);
        }
        if (stop.stop_requested()) return;

        // Read under the same lock as the queue: a hand-over during the save raises `requested`
        // further, so the loop goes round again and its waiter keeps waiting.
        const std::uint64_t request = requested;
        Work work = std::exchange(queued, {});
        guard.unlock();
        // Changes left from a failed attempt come back under any newer ones, so this repeats nothing stale.
        Apply(work.changes, values);
        Save(work);
        guard.lock();
        // What is left is tried again, with whatever has been handed over meanwhile.
        queued.changes.merge(work.changes);
        queued.renew |= work.renew;
        attempted = request;
        changed.notify_all();
    }
}

void PreferenceStore::Save(Work& work) {
    try {
        // When either call finds damage, the same attempt goes on to write the copy from all the
        // values. A throw leaves `work` whole for the next attempt.
        if (!damaged && !work.changes.empty() && !file.Commit(work.changes)) FoundDamage();
        if (!damaged && work.renew && !file.BackUp()) FoundDamage();
        if (damaged) file.CopyValues(values);
        work = {};
        memory.saving = damaged ? Preferences::SavingState::FileDamaged : Preferences::SavingState::Sound;
    } catch (const std::exception& error) {
        // Only the first of a run of failures is logged.
        if (memory.saving.exchange(Preferences::SavingState::Failing) != Preferences::SavingState::Failing) {
            LogFailure("Progress cannot be saved: {}", error.what());
        }
    }
}

void PreferenceStore::FoundDamage() {
    damaged = true;
    LogFailure("The saved progress has been damaged; the next launch sets it aside");
}
