/*
 * Holds an exclusive `flock` on the data folder itself, through a descriptor that stays open for
 * the object's life, so it needs no separate lock file.
 */
#include "engine/storage/FolderLock.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Errors.hpp"

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Opening for reading does not prove the folder writable, so `access` asks first.
    descriptor = access(folder.c_str(), W_OK) == 0 ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (descriptor < 0) {
        throw FatalError(fmt::format("cannot write to the data folder {}: {}", folder.string(),
                                     error ? error.message() : std::strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run after a throw here.
        close(descriptor);
        throw FatalError(fmt::format("the data folder {} is in use by another process", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}
