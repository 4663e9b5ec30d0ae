#include <sstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/Errors.hpp"
#include "engine/storage/TemporaryFolder.hpp"
#include "playtest/Commands.hpp"
#include "playtest/Playtest.hpp"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// A run recorded to a file whose descriptor is then swapped for a pipe's: its samples still go out, but its header can
// no longer be rewound, as on a disk that fails under it.
class RecordingTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(ends), 0); }

    void TearDown() override {
        game.reset();
        close(ends[0]);
        close(ends[1]);
    }

    void Unrewind() {
        game.emplace(CommandLine{.record = wave});
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code unreadable;
            if (fs::read_symlink(entry.path(), unreadable) != wave) continue;
            ASSERT_GE(dup2(ends[1], std::stoi(entry.path().filename())), 0);
            return;
        }
        FAIL() << "the recording is not open";
    }

    // The exit code and the answers.
    std::pair<int, std::string> Run(const std::string& lines, CommandSource source) {
        std::istringstream commands(lines);
        std::ostringstream answers;
        const int exitCode = RunCommands(*game, commands, answers, source);
        return {exitCode, answers.str()};
    }

    TemporaryFolder folder;
    fs::path wave = folder.Location() / "a.wav";
    int ends[2]{};
    std::optional<Playtest> game;
};

TEST_F(RecordingTest, AHeaderThatCannotBeRewrittenFailsTheCommandOnceWithItsReason) {
    const auto failure = [&](const std::string& line) {
        return "{\"ok\":false,\"error\":\"" + line + "the recording " + wave.string() +
               " stops at 0.00 s: Illegal seek\"}\n";
    };
    Unrewind();
    EXPECT_EQ(Run("wait 0\nwait 0\n", CommandSource::Terminal),
              std::pair(EXIT_SUCCESS, failure("") + "{\"ok\":true}\n"));
    Unrewind();
    EXPECT_EQ(Run("wait 0\nwait 0\n", CommandSource::Script), std::pair(EXIT_FAILURE, failure("line 1: ")));
}

TEST_F(RecordingTest, AHeaderThatCannotBeRewrittenAtTheEndFailsTheRun) {
    Unrewind();
    try {
        Run("quit\n", CommandSource::Terminal);
        ADD_FAILURE() << "the run succeeds";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), HasSubstr("stops at 0.00 s: Illegal seek"));
    }
}

} // namespace
