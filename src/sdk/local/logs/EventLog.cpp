/*
 * Queues JSON lines in memory and appends them to a file in batches. The mutex guards the queue
 * alone; Write runs on the worker, which has the file and `failing` to itself.
 */
#include "sdk/local/logs/EventLog.hpp"

#include <fstream>
#include <utility>

#include "engine/core/Log.hpp"

EventLog::EventLog(std::filesystem::path file, std::uintmax_t maxBytes) : file(std::move(file)), maxBytes(maxBytes) {}

void EventLog::Append(Json::Members line) {
    const std::scoped_lock lock(mutex);
    queued.emplace_back(std::move(line));
}

void EventLog::Flush(Permission permission) {
    if (permission == Permission::Undecided) return;
    std::vector<Json> lines;
    {
        const std::scoped_lock lock(mutex);
        // A swap keeps the lock short, so Append hardly waits.
        lines.swap(queued);
    }
    // Refused lines have already left the queue, so returning here drops them.
    if (permission == Permission::Refused || lines.empty() || file.empty()) return;
    writer.Post([this, lines = std::move(lines)] { Write(lines); });
}

void EventLog::Write(const std::vector<Json>& lines) {
    std::string text;
    for (const Json& line : lines) text.append(line.Dump()).push_back('\n');

    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    // A file that does not exist yet counts as empty.
    if (error) size = 0;
    // Checked before the batch is added: a file one byte short of the limit still takes it whole.
    // If renaming fails, the old file keeps growing.
    if (size >= maxBytes) {
        std::filesystem::rename(file, file.string() + ".1", error);
        if (!error) size = 0;
    }

    std::ofstream stream(file, std::ios::app | std::ios::binary);
    stream << text;
    stream.close();
    if (stream.fail()) {
        // Half a line would spoil the next one too.
        std::filesystem::resize_file(file, size, error);
        if (!failing) LogWarning("Cannot write {}; events are being lost", file.string());
    }
    // A success resets this, so only the first of several failures in a row is warned about.
    failing = stream.fail();
}
