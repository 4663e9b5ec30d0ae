/*
 * Gives the source path that the build defines as a macro.
 */
#include "support/Folders.hpp"

std::filesystem::path SourceFolder() {
    return MERGEHOLD_SOURCE_DIR;
}
