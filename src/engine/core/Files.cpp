/*
 * Reads a whole file into a string, and replaces a file by writing a draft beside it, forcing that
 * to disk and renaming it over the target. The target is untouched until the rename.
 */
#include "engine/core/Files.hpp"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace {

bool WriteDurably(const std::filesystem::path& file, std::string_view bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wb"), std::fclose);
    return stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails this read, so no zero-padded text
    // comes back.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".new";
    if (WriteDurably(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return;
    // Saved before `unlink`, which may overwrite `errno`.
    const int reason = errno;
    unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
}
