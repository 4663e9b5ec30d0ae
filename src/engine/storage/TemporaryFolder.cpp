/*
 * Has `mkdtemp` write a unique name over the X's of a pattern in the system's temporary directory;
 * cleanup ignores errors, as a destructor should not throw.
 */
#include "engine/storage/TemporaryFolder.hpp"

#include <cstdlib>
#include <string>

#include "engine/core/Errors.hpp"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mergehold-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw FatalError("cannot create the temporary folder " + pattern);
    location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(location, ignored);
}
