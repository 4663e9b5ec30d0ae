/*
 * Checks that saved values and lists survive scrambling, a relaunch and a failed write. The tests
 * go through the public save and load calls, then look at the raw file in a data folder of their
 * own to see what was really stored.
 */
#include "engine/core/Setting.hpp"
#include "engine/storage/Preferences.hpp"
#include "player_state/files/EncryptHelper.hpp"
#include "player_state/files/SavingDataWithJson.hpp"
#include "support/EngineTest.hpp"

namespace {

using namespace SavingDataWithJson;

struct Hero {
    std::string name;
    int level = 0;

    bool operator==(const Hero&) const = default;

    // The field names become the JSON keys, in this order, so renaming one changes the stored
    // format.
    RECORD_FIELDS(Hero, name, level)
};

const std::vector<Hero> Party{{"Zoë 勇者", 3}, {"Bo", 1}};

class FileStoreTest : public EngineTest {
protected:
    FileStoreTest() { UseDataFolder(); }

    std::string Stored(const char* name) const { return ReadFile(options.dataFolder / name).value(); }
};

TEST_F(FileStoreTest, TheScramblerFlipsBytesByTheKey) {
    Settings::Set("saves.scrambleKey", "ABCDEF");
    // Each byte is combined with a key byte by exclusive or, and the key starts again after six. A
    // letter and its capital differ by one bit, which gives a space; the final 1 meets B, and 0x31
    // ^ 0x42 is s.
    EXPECT_EQ(EncryptHelper::EncryptString("abcdefa1"), "       s");
    EXPECT_THROW(Settings::Set("saves.scrambleKey", ""), FatalError);
}

TEST_F(FileStoreTest, ScrambledPreferencesComeBackWholeAfterARelaunch) {
    // The key scrambles to zero bytes, and the rest to bytes that are not UTF-8.
    const std::string text = "Turret 勇者";
    EncryptHelper::SetString("text", text);
    EncryptHelper::SetInt("int", 42);
    EncryptHelper::SetFloat("float", 0.1f);
    Relaunch();
    EXPECT_EQ(EncryptHelper::GetString("text"), text);
    EXPECT_EQ(EncryptHelper::GetInt("int"), 42);
    EXPECT_NE(Preferences::GetString("int"), "42");
    EXPECT_EQ(EncryptHelper::GetFloat("float"), 0.1f);
    // An absent number is an error and is not read as 0.
    EXPECT_THROW(EncryptHelper::GetInt("absent"), std::invalid_argument);
}

TEST_F(FileStoreTest, AMissingListIsMadeFromItsDefault) {
    EXPECT_THROW(LoadListData<Hero>("plain"), std::system_error);
    EXPECT_EQ(LoadListData("plain", Party), Party);
    EXPECT_EQ(Stored("plain"), R"({"Items":[{"name":"Zoë 勇者","level":3},{"name":"Bo","level":1}]})");

    EXPECT_EQ(LoadListDataWithDecrypt("secret", Party), Party);
    // The empty default is ignored because the call before has already written the file.
    EXPECT_EQ(EncryptHelper::LoadList<Hero>("secret", {}), Party);
    EXPECT_EQ(Stored("secret"), EncryptHelper::EncryptString(Stored("plain")));
    EXPECT_THROW(LoadListData<Hero>("secret"), JsonError);
}

TEST_F(FileStoreTest, AFailedSaveLeavesTheOldFile) {
    SaveDataWithEncrypt(Party[0], "hero");
    // A save writes to a file with .new at the end before it touches the real one. A folder of
    // that name makes this first step fail.
    std::filesystem::create_directory(options.dataFolder / "hero.new");
    EXPECT_THROW(SaveDataWithEncrypt(Party[1], "hero"), std::system_error);
    EXPECT_EQ(LoadDataWithEncrypt<Hero>("hero"), Party[0]);
}

TEST_F(FileStoreTest, APrettyListHasOneValueALine) {
    // Only the outermost list is wrapped in Items, and an empty list stays on one line.
    EXPECT_EQ(JsonHelper::ToJson(std::vector<std::vector<int>>{{1}, {}}, true), R"({
    "Items": [
        [
            1
        ],
        []
    ]
})");
}

} // namespace
