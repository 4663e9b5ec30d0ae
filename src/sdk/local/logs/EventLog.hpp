#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/content/Json.hpp"
#include "engine/core/Worker.hpp"

// Whether the player lets anything be recorded.
enum class Permission { Undecided, Granted, Refused };

// A file of JSON lines. Appending only queues; the lines are formatted and written in batches, off the caller's thread.
class EventLog {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 4 << 20;

    // A file that has reached `maxBytes` takes the place of the one named like it plus ".1". With an empty path
    // nothing is written.
    explicit EventLog(std::filesystem::path file, std::uintmax_t maxBytes = DefaultMaxBytes);

    // From any thread.
    void Append(Json::Members line);
    // Begins writing the queued lines, drops them, or while the player is undecided leaves them queued.
    void Flush(Permission permission);
    void WaitUntilWritten() { writer.WaitUntilIdle(); }

private:
    void Write(const std::vector<Json>& lines);

    const std::filesystem::path file;
    const std::uintmax_t maxBytes;
    std::mutex mutex;
    std::vector<Json> queued;
    bool failing = false; // the writer's
    Worker writer;
};
