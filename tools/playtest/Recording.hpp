#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// What a recording must leave alone: every file that the game keeps in these data folders, and these other files.
struct KeptFiles {
    std::vector<std::filesystem::path> dataFolders;
    std::vector<std::filesystem::path> others;
};

// The mix of a run as a WAV file of 32-bit floats, left and right, at `Sounds::SampleRate`. What it is given goes to
// disk at once, and `Flush` brings the header up to date, so the file is whole after every flush, even if the process
// is killed next. A recording that fails stops, and the game goes on exactly as it would unrecorded.
class Recording {
public:
    // Throws a `FatalError` when the file cannot be written, cannot be rewound to bring its header up to date, or is
    // where the answers or the log go, or where the commands come from: the script, or standard input without one; or
    // when it is one of `kept`, under any name. A file refused is left as it was.
    Recording(std::filesystem::path file, const std::filesystem::path& script, const KeptFiles& kept);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // Interleaved. Once the file takes no more, it records nothing.
    void Append(std::span<const float> samples);
    void Flush();
    // Why the recording stopped, once: empty before it stops and after it has been taken.
    std::string TakeFailure();

private:
    bool WriteHeader();
    void Stop(const std::string& reason);

    std::filesystem::path file;
    int descriptor = -1;
    std::uint32_t dataBytes = 0;
    // What the header on disk says.
    std::uint32_t headedBytes = 0;
    bool isStopped = false;
    std::string failure;
};
