/*
 * Reads a whole file or throws, and creates folders.
 */
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Files.hpp"

// Both throw a `std::system_error` when they fail.
namespace LoadDataHelper {
inline std::string ReadDataText(const std::filesystem::path& pathFile) {
    if (std::optional<std::string> text = ReadFile(pathFile)) return std::move(*text);
    // Looked up only after the read has failed, to tell a missing file from one that is there but
    // cannot be read.
    const std::errc reason = exists(pathFile) ? std::errc::io_error : std::errc::no_such_file_or_directory;
    throw std::system_error(std::make_error_code(reason), "Cannot read " + pathFile.string());
}

// Parent folders are made as well, and a folder that already exists is no error.
inline void CreateDirectory(const std::filesystem::path& path) {
    std::filesystem::create_directories(path);
}
} // namespace LoadDataHelper
