#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/storage/Preferences.hpp"
#include "engine/storage/TemporaryFolder.hpp"
#include "playtest/Commands.hpp"
#include "playtest/Playtest.hpp"
#include "support/FullDisk.hpp"

namespace {

// What the window tells a player whose progress does not reach the file as usual.
class SaveTroubleTest : public testing::Test {
protected:
    // Each line answers "ok" unless it fails, which ends the run. A `wait 0` waits for the saves begun; a save's
    // outcome shows in the frames after it.
    std::string Run(const std::string& lines) {
        std::istringstream commands(lines);
        std::ostringstream answers;
        RunCommands(game, commands, answers, CommandSource::Script);
        return answers.str();
    }

    static std::string AllOk(int lines) {
        std::string answers;
        for (int line = 0; line < lines; ++line) answers += "{\"ok\":true}\n";
        return answers;
    }

    TemporaryFolder folder;
    Playtest game{
        CommandLine{.dataFolder = folder.Location(), .settings = {"consent.required=false", "ads.available=false"}}};
};

TEST_F(SaveTroubleTest, AFullDiskIsToldUntilASaveSucceedsAndADamagedFileOnce) {
    ASSERT_EQ(Run("launch\nuntil screen Play\n"), AllOk(2));
    {
        const FullDisk full(0);
        Preferences::SetInt("probe", 1);
        Preferences::Flush();
        EXPECT_EQ(Run("wait 0\nwait 0.1\nexpect message \"Cannot save! Is the disk full?\"\n"), AllOk(3));
    }
    Preferences::SetInt("probe", 2);
    Preferences::Flush();
    EXPECT_EQ(Run("wait 0\nwait 0.1\nexpect message \"Progress saved\"\n"), AllOk(3));

    // More than the database keeps in memory, so that damage under it is found.
    const std::string text(4'000'000, 'x');
    Preferences::SetString("text", text);
    ASSERT_EQ(Run("quit\nlaunch\nuntil screen Play\n"), AllOk(3));
    std::fstream(folder.Location() / "preferences.db").seekp(100'000) << std::string(text.size() - 200'000, '\0');
    EXPECT_EQ(Run("background\nforeground\nwait 0.1\nexpect message \"Save file damaged! Your progress is kept\"\n"
                  "wait 2\nexpect message \"\"\n"),
              AllOk(6));
}

} // namespace
