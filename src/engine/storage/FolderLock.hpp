#pragma once

#include <filesystem>

// Creates a data folder if need be and keeps other processes out of it. The lock ends with the process, however
// that ends.
class FolderLock {
public:
    // Throws a `FatalError` when the folder cannot be written or is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};
