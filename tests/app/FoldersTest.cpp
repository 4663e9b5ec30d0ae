/*
 * Checks how the content folder is found from a program's path, once for the build's own program
 * and once for a copy in a temporary folder.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "app/Folders.hpp"
#include "engine/core/Errors.hpp"
#include "engine/storage/TemporaryFolder.hpp"
#include "support/Folders.hpp"

namespace fs = std::filesystem;

namespace {

// The build's programs read the checkout; a copy anywhere else reads only what was installed beside it.
TEST(FoldersTest, AnInstalledCopyReadsOnlyItsOwnContent) {
    // Takes the folder of the running test through Linux's `/proc`, and expects the program's path
    // beside it.
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path() / "mergehold";
    EXPECT_TRUE(fs::equivalent(Folders::ContentFor(built), SourceFolder() / "content"));

    const TemporaryFolder prefix;
    const fs::path installed = prefix.Location() / "bin/mergehold";
    const fs::path content = prefix.Location() / "share/mergehold/content";
    // Must run before the folder is created: the failure has to name the installed path rather
    // than fall back on the checkout's content.
    EXPECT_THAT([&] { Folders::ContentFor(installed); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("needs the folder " + content.string())));

    fs::create_directories(content);
    EXPECT_EQ(Folders::ContentFor(installed), content);
}

} // namespace
