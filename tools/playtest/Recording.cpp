#include "playtest/Recording.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/Sounds.hpp"
#include "engine/core/Errors.hpp"
#include "engine/storage/DataFiles.hpp"

namespace {

static_assert(std::endian::native == std::endian::little, "a WAV file is little-endian, and so are its samples here");

constexpr std::uint16_t FloatFormat = 3;
constexpr std::uint16_t Channels = 2;
constexpr std::uint16_t FrameBytes = Channels * sizeof(float);
// RIFF, fmt with its extension size, fact (a format other than PCM has one) and data.
constexpr std::uint32_t HeaderBytes = 12 + 26 + 12 + 8;
// The sizes in the header have 32 bits.
constexpr std::uint32_t MostDataBytes =
    (std::numeric_limits<std::uint32_t>::max() - (HeaderBytes - 8)) / FrameBytes * FrameBytes;
constexpr const char* Unrewindable = "it cannot be rewound to bring its header up to date";

std::string Header(std::uint32_t dataBytes) {
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    bytes += "RIFF";
    put(HeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(18, 4);
    put(FloatFormat, 2);
    put(Channels, 2);
    put(Sounds::SampleRate, 4);
    put(Sounds::SampleRate * FrameBytes, 4);
    put(FrameBytes, 2);
    put(32, 2);
    put(0, 2);
    bytes += "fact";
    put(4, 4);
    put(dataBytes / FrameBytes, 4);
    bytes += "data";
    put(dataBytes, 4);
    return bytes;
}

double SecondsOf(std::uint32_t dataBytes) {
    const std::uint32_t wholeFrames = dataBytes / FrameBytes;
    return static_cast<double>(wholeFrames) / Sounds::SampleRate;
}

// Only a regular file can be told apart: a device such as /dev/null may be open any number of times.
bool IsSameRegularFile(const struct stat& one, const struct stat& other) {
    return S_ISREG(one.st_mode) && one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool IsOpenAs(const std::filesystem::path& file, int descriptor) {
    struct stat named {};
    struct stat open {};
    return stat(file.c_str(), &named) == 0 && fstat(descriptor, &open) == 0 && IsSameRegularFile(named, open);
}

// Under any of its names: a link, another spelling of the path.
bool IsNamedAs(const std::filesystem::path& file, const std::filesystem::path& other) {
    struct stat named {};
    struct stat otherNamed {};
    return stat(file.c_str(), &named) == 0 && stat(other.c_str(), &otherNamed) == 0 &&
           IsSameRegularFile(named, otherNamed);
}

bool IsSameFolder(const std::filesystem::path& folder, const std::filesystem::path& other) {
    struct stat named {};
    struct stat otherNamed {};
    return stat(folder.c_str(), &named) == 0 && stat(other.c_str(), &otherNamed) == 0 && S_ISDIR(named.st_mode) &&
           named.st_dev == otherNamed.st_dev && named.st_ino == otherNamed.st_ino;
}

// Where opening `file` would write: the links at its end followed, as far as they lead.
std::filesystem::path Destination(std::filesystem::path file) {
    constexpr int MostLinks = 40; // as the kernel follows
    std::error_code error;
    for (int links = 0; links < MostLinks && std::filesystem::is_symlink(file, error); ++links) {
        file = file.parent_path() / std::filesystem::read_symlink(file, error);
    }
    return file;
}

// A kept file is known by its name in its folder, also before it exists, and under any other name once it does.
bool IsKept(const std::filesystem::path& file, const KeptFiles& kept) {
    const std::filesystem::path destination = Destination(file);
    const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
    const std::string name = destination.filename().string();
    for (const std::filesystem::path& dataFolder : kept.dataFolders) {
        if (DataFiles::IsTheGames(name) && IsSameFolder(folder, dataFolder)) return true;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder, error)) {
            if (DataFiles::IsTheGames(entry.path().filename().string()) && IsNamedAs(file, entry.path())) return true;
        }
    }
    return std::ranges::any_of(kept.others, [&](const std::filesystem::path& other) {
        return (name == other.filename() && IsSameFolder(folder, other.parent_path())) || IsNamedAs(file, other);
    });
}

bool WriteAll(int descriptor, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

Recording::Recording(std::filesystem::path path, const std::filesystem::path& script, const KeptFiles& kept)
    : file(std::move(path)) {
    const auto refuse = [this](const std::string& reason) {
        if (descriptor >= 0) close(descriptor);
        throw FatalError(fmt::format("cannot write the recording {}: {}", file.string(), reason));
    };
    // Opening a pipe would wait for a reader, and what it has been given could never be rewound.
    const std::filesystem::file_type type = std::filesystem::status(file).type();
    if (type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket) {
        refuse(Unrewindable);
    }
    // Opening empties the file, before anything else could be written.
    if (IsOpenAs(file, STDOUT_FILENO)) refuse("the answers go to it");
    if (IsOpenAs(file, STDERR_FILENO)) refuse("the log goes to it");
    if (script.empty() ? IsOpenAs(file, STDIN_FILENO) : IsNamedAs(file, script)) refuse("the commands come from it");
    if (IsKept(file, kept)) refuse("the game keeps it");
    descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) refuse(std::strerror(errno));
    if (lseek(descriptor, 0, SEEK_SET) != 0) refuse(Unrewindable);
    const std::string header = Header(0);
    if (!WriteAll(descriptor, header.data(), header.size())) refuse(std::strerror(errno));
}

Recording::~Recording() {
    Flush();
    close(descriptor);
}

void Recording::Append(std::span<const float> samples) {
    if (isStopped) return;
    const std::size_t size = std::min<std::size_t>(samples.size_bytes(), MostDataBytes - dataBytes);
    if (!WriteAll(descriptor, reinterpret_cast<const char*>(samples.data()), size)) return Stop(std::strerror(errno));
    dataBytes += static_cast<std::uint32_t>(size);
    if (size < samples.size_bytes()) Stop("a WAV file holds no more");
}

void Recording::Flush() {
    if (!WriteHeader() && !isStopped) Stop(std::strerror(errno));
}

std::string Recording::TakeFailure() {
    return std::exchange(failure, {});
}

bool Recording::WriteHeader() {
    const std::string header = Header(dataBytes);
    if (pwrite(descriptor, header.data(), header.size(), 0) != std::ssize(header)) return false;
    headedBytes = dataBytes;
    return true;
}

void Recording::Stop(const std::string& reason) {
    isStopped = true;
    // A write that failed may have left part of its samples, which go, so that the file is as long as its header
    // says. Should that fail too, the header still says how much counts, and so does the reason.
    std::ignore = ftruncate(descriptor, HeaderBytes + dataBytes);
    std::ignore = WriteHeader();
    failure = fmt::format("the recording {} stops at {:.2f} s: {}", file.string(), SecondsOf(headedBytes), reason);
}
