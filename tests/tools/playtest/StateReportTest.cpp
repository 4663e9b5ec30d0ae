#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/StateReport.hpp"
#include "engine/content/Json.hpp"
#include "engine/storage/TemporaryFolder.hpp"
#include "playtest/Commands.hpp"
#include "playtest/Observe.hpp"
#include "playtest/Playtest.hpp"

namespace {

constexpr const char* FacedFields[] = {"scene", "screen", "battle", "overlay"};

// The report that the window's game prints, heard while the playtest tool drives the same game.
class StateReportTest : public testing::Test {
protected:
    void Launch() {
        Run("launch");
        ReportStateChanges([this](std::string_view line) { reported.push_back(Json::Parse(line)); });
    }

    void Run(const std::string& line) {
        std::istringstream commands(line);
        std::ostringstream answers;
        ASSERT_EQ(RunCommands(game, commands, answers, CommandSource::Script), 0) << line << ": " << answers.str();
    }

    // After the command, and the frame that draws what it brought, the report's last line names what the playtest
    // tool's state names. Answers that last line in words.
    std::string Faces(const std::string& command) {
        Run(command);
        game.Step();
        if (reported.empty()) return "nothing reported";
        for (const char* field : FacedFields) {
            const Json* said = reported.back().Find(field);
            EXPECT_TRUE(said && *said == Observe::Field(game, field))
                << "after " << command << ", " << field << " is " << Observe::Field(game, field).Dump()
                << " but the report says " << reported.back().Dump();
        }
        return Words(reported.back());
    }

    // The line without its seconds.
    static std::string Words(const Json& line) {
        std::string words;
        for (const char* field : FacedFields) {
            const Json* said = line.Find(field);
            words += (words.empty() ? "" : " ") + (said && said->As<std::string>() ? *said->As<std::string>() : "?");
        }
        return words;
    }

    TemporaryFolder folder;
    Playtest game{CommandLine{.dataFolder = folder.Location(), .settings = {"ads.videoSeconds=3600"}}};
    std::vector<Json> reported;
};

TEST_F(StateReportTest, EachChangeOfSceneScreenBattleOrOverlayIsOneLineInTheFrameThatDrawsIt) {
    Launch();
    EXPECT_EQ(Faces("until overlay consent"), "Loading none Init consent");
    EXPECT_EQ(Faces("tap Consent.accept"), "Loading none Init none");
    EXPECT_EQ(Faces("until overlay appOpen"), "Loading none Init appOpen");
    EXPECT_EQ(Faces("tap Ad.close"), "GamePlay Play Init none");
    EXPECT_EQ(Faces("wait 2"), "GamePlay Play Init none");
    Run("quit");

    // A board whose first merge is a new highest level, at a stage with the shop.
    Run(R"(pref dataCreatePlayerObscured string {"isPassTutorial":true,"isPassTutorialFrenzy":true,)"
        R"("isPassTutorialAutoMerge":true,"slots":[{"towerLevel":27,"slotIndex":0},{"towerLevel":27,"slotIndex":1},)"
        R"({"towerLevel":26,"slotIndex":2}]})");
    Run("pref CURRENT_STAGE int 4");
    Run("pref HIGHEST_TOWER_LEVEL int 27");
    reported.clear();
    Launch();
    EXPECT_EQ(Faces("until overlay appOpen"), "Loading none Init appOpen");
    EXPECT_EQ(Faces("tap Ad.close"), "GamePlay Play Init none");
    EXPECT_EQ(Faces("drag slot:1 slot:0"), "GamePlay NewTower Init none");
    Run("wait 1.5");
    EXPECT_EQ(Faces("tap NewUnitUI3D.bonusButton"), "GamePlay NewTower Init rewarded");
    EXPECT_EQ(Faces("tap Ad.close"), "GamePlay NewTower Init none");
    EXPECT_EQ(Faces("tap NewUnitUI3D.closeButton"), "GamePlay Play Init none");
    EXPECT_EQ(Faces("tap GameUI.startButton"), "GamePlay Play Playing none");
    EXPECT_EQ(Faces("wait 10"), "GamePlay Play Playing none");
    EXPECT_EQ(Faces("tap GameUI.storeButton"), "GamePlay Store Playing none");

    // Nothing was told twice over: each line brought a change.
    for (std::size_t line = 1; line < reported.size(); ++line) {
        EXPECT_NE(Words(reported[line]), Words(reported[line - 1])) << "line " << line;
    }
}

} // namespace
