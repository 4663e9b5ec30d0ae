#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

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
    void SetUp() override {
        ASSERT_EQ(pipe(ends), 0);
        // So that no write waits for room in the pipe. It reads until every end that writes is closed.
        drain = std::jthread([reading = ends[0]] {
            char bytes[4096];
            while (read(reading, bytes, sizeof bytes) > 0) continue;
        });
    }

    void TearDown() override {
        game.reset();
        close(ends[1]);
        drain.join();
        close(ends[0]);
    }

    void Record() { game.emplace(CommandLine{.record = wave}); }

    // From now on the recording goes into the pipe.
    void Unrewind() {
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
    std::jthread drain;
    std::optional<Playtest> game;
};

TEST_F(RecordingTest, AHeaderThatCannotBeRewrittenFailsTheCommandOnceWithItsReason) {
    const auto failure = [&](const std::string& line) {
        return "{\"ok\":false,\"error\":\"" + line + "the recording " + wave.string() +
               " stops at 0.00 s: Illegal seek\"}\n";
    };
    Record();
    Unrewind();
    EXPECT_EQ(Run("wait 0\nwait 0\n", CommandSource::Terminal),
              std::pair(EXIT_SUCCESS, failure("") + "{\"ok\":true}\n"));
    Record();
    Unrewind();
    EXPECT_EQ(Run("wait 0\nwait 0\n", CommandSource::Script), std::pair(EXIT_FAILURE, failure("line 1: ")));
}

TEST_F(RecordingTest, AHeaderThatCannotBeRewrittenAtTheEndFailsTheRun) {
    Record();
    Unrewind();
    try {
        Run("quit\n", CommandSource::Terminal);
        ADD_FAILURE() << "the run succeeds";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), HasSubstr("stops at 0.00 s: Illegal seek"));
    }
}

// The samples of a second go on into the pipe, but the header on disk still says where the first ended.
TEST_F(RecordingTest, TheReasonSaysHowMuchTheHeaderHolds) {
    Record();
    ASSERT_EQ(Run("launch\nwait 1\n", CommandSource::Terminal).first, EXIT_SUCCESS);
    Unrewind();
    game->Step(60);
    try {
        game->Finish();
        ADD_FAILURE() << "the run succeeds";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), HasSubstr("stops at 1.02 s: Illegal seek"));
    }
    std::string header(58, '\0');
    std::ifstream(wave, std::ios::binary).read(header.data(), std::ssize(header));
    std::uint32_t dataBytes = 0;
    std::memcpy(&dataBytes, header.data() + 54, sizeof dataBytes);
    EXPECT_EQ(dataBytes, 61 * 735 * 8) << "the launch's frame and a second, of 735 frames of two floats each";
}

} // namespace
