#pragma once

#include <filesystem>

// A new empty folder that goes, with all it holds, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Location() const { return location; }

private:
    std::filesystem::path location;
};
