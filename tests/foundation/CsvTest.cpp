/*
 * Tests several CSV readers that differ in how strict they are. CsvReader fills records from named
 * columns and reports errors by row and column, CSVSerializer takes the columns it finds, and the
 * line readers return maps or columns of text that helpers then group. The record types at the top
 * supply the cases: plain fields, an enum, lists, nested records and a type that contains itself.
 * The last test feeds random text to most of these readers, where CsvError is the only accepted
 * failure.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Random.hpp"
#include "foundation/csv/CSVSerializer.hpp"
#include "foundation/csv/LineReaders.hpp"
#include "support/EngineTest.hpp"

namespace {

using namespace Quillon::CsvTools;
using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

enum class Kind { Ground, Air };
ENUM_NAMES(Kind, Ground, Air)

struct Monster {
    std::string name;
    // The default differs from 0, so a cell that was missing can be told from one that was read as
    // zero.
    int maxHp = -1;
    Kind kind = Kind::Ground;
    std::vector<float> drops;
    bool boss = false;

    RECORD_FIELDS(Monster, name, maxHp, kind, drops, boss)
};

struct Spawn {
    std::string creep;
    RECORD_FIELDS(Spawn, creep)
};
struct Prize {
    int gold = 0;
    RECORD_FIELDS(Prize, gold)
};
struct Stage {
    int stage = 0;
    std::vector<Spawn> spawns;
    Prize prize;
    RECORD_FIELDS(Stage, stage, spawns, prize)
};

// Its columns would nest without end, so reading it must throw instead of recursing.
struct Tree {
    std::string name;
    std::vector<Tree> children;
    RECORD_FIELDS(Tree, name, children)
};

// Snake case in the header is matched to the field names: max_hp fills maxHp.
const std::string MonsterHeader = "name,max_hp,kind,drops,boss\n";

using CsvTest = EngineTest;

TEST_F(CsvTest, ParsesQuotesEscapesAndRaggedRows) {
    // In turn: a trailing empty cell and a blank line vanish while an inner empty cell stays; a
    // quote is escaped by doubling or by a backslash; a quote in mid-cell still opens a quoted
    // part, which may hold commas and line breaks; a quote left open runs to the end of the text.
    const std::pair<const char*, Rows> cases[] = {
        {"a,b,\r\n\r\na,,b", {{"a", "b"}, {"a", "", "b"}}},
        {R"("say ""hi"", \"you\"","one\ntwo",c)", {{R"(say "hi", "you")", "one\ntwo", "c"}}},
        {"pre\"x,\ny\"\n\"\",z", {{"prex,\ny"}, {"", "z"}}},
        {"\"never closed\\", {{"never closed\\"}}},
        {"", {}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(ParseCsv(text), rows) << text;
    // Leading underscores don't capitalise, and a run of them counts as one.
    EXPECT_EQ(ConvertSnakeCaseToCamelCase("_a__b"), "aB");
}

TEST_F(CsvTest, FillsEveryKindOfSimpleField) {
    const auto monsters =
        CsvReader::Deserialize<Monster>(MonsterHeader + "Imp,2.5,Air,\"1,2~0.5\",True\nOgre,3.5\nBat");
    ASSERT_EQ(monsters.size(), 3u);
    // Halves round to the even neighbour: 2.5 becomes 2 here and 3.5 becomes 4 below. A list may
    // be split by commas and tildes at once.
    EXPECT_THAT(monsters[0], testing::FieldsAre("Imp", 2, Kind::Air, ElementsAre(1, 2, 0.5f), true));
    EXPECT_EQ(monsters[1].maxHp, 4);
    EXPECT_EQ(monsters[2].maxHp, -1);
}

TEST_F(CsvTest, ListsOfRecordsRunOverContinuationRows) {
    // The row with an empty stage continues stage 1 and adds "ogre" to its spawns.
    const auto stages = CsvReader::Deserialize<Stage>("stage;creep;gold\n1;imp;10\n;ogre\n2;bat;20", ';');
    ASSERT_EQ(stages.size(), 2u);
    ASSERT_EQ(stages[0].spawns.size(), 2u);
    EXPECT_EQ(stages[0].spawns[1].creep, "ogre");
    EXPECT_EQ(stages[1].spawns.size(), 1u);
    EXPECT_EQ(stages[1].prize.gold, 20);
}

TEST_F(CsvTest, AWrongTableSaysWhatAndWhere) {
    // Rows and columns count from 1 and the header is row 1, so "lots" on the third line is in row
    // 3. max_hp and max__hp collide because both turn into maxHp, and 3000000000.0 doesn't fit an
    // int.
    const std::pair<std::string, const char*> cases[] = {
        {"Max_hp", "Key is not valid: Max_hp"},
        {"max_hp,max__hp", "Key is duplicate: max__hp"},
        {"name\nImp", "Key is not exist: maxHp"},
        {MonsterHeader + "Imp\nOgre,lots", "Row 3, column 2: cannot convert \"lots\""},
        {MonsterHeader + "Imp,3000000000.0", "Row 2, column 2: cannot convert \"3000000000.0\""},
        {MonsterHeader + "Imp,1,air", "Row 2, column 3: cannot convert \"air\""},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { CsvReader::Deserialize<Monster>(test.first); }, ThrowsMessage<CsvError>(StrEq(test.second)));
    }
    EXPECT_THROW(CsvReader::Deserialize<Tree>("name\noak"), CsvError);
}

TEST_F(CsvTest, TheIdAndValueFormLogsWhatItMisses) {
    const auto monster = CsvReader::DeserializeIdValue<Monster>("id,value\nmaxHp  ,7\ndrops,1~2\nname");
    EXPECT_THAT(monster, testing::FieldsAre("", 7, Kind::Ground, ElementsAre(1, 2), false));
    // kind and boss have no row, and name has a row but no value.
    EXPECT_EQ(Logged(LogLevel::Info, "Miss "), 3);
    // Ids are trimmed, so "boss " repeats "boss".
    EXPECT_THROW(CsvReader::DeserializeIdValue<Monster>("id,value\nboss,true\nboss ,false"), CsvError);
}

TEST_F(CsvTest, TheFlatReaderTakesEveryRowAndOnlyTheColumnsItFinds) {
    // The header matches maxHp despite its space and asterisk, and the row counts although its
    // name is empty. The list 1~2, which CsvReader splits, is refused here.
    const auto monsters = CSVSerializer::Deserialize<Monster>("name,max Hp*,drops\n,5,\"1,2\"");
    EXPECT_THAT(monsters, ElementsAre(testing::FieldsAre("", 5, Kind::Ground, ElementsAre(1, 2), false)));
    EXPECT_THROW(CSVSerializer::Deserialize<Monster>("drops\n1~2"), CsvError);
}

TEST_F(CsvTest, TheLineReadersMapAndGroupRows) {
    // Line breaks of four kinds are mixed here. Read drops the row of empty cells and keeps four,
    // while ReadPro keeps five; both turn the bar into a comma.
    const char* text = " Wave ,Text,\r\n1,\"a|b\"\n\r,,\r,c\n01,d\n2,e";
    const std::vector<CsvRow> rows = CSVReader::Read(text, true);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_THAT(rows[0], ElementsAre(Pair("text", "a,b"), Pair("wave", "1")));
    EXPECT_THAT(CSVReader::ReadPro(text),
                ElementsAre(Pair(" Wave ", testing::SizeIs(5)), Pair("Text", ElementsAre("a,b", "", "c", "d", "e"))));

    using testing::SizeIs;
    // The waves are "1", "", "01" and "2", and an empty one joins the group before it. This
    // function compares them as text, so "01" starts a group; the one below, which differs only in
    // its first letter's case, compares numbers and puts "01" with "1".
    EXPECT_THAT(CSVHelper::GetListGroupCSV(rows, "wave"), ElementsAre(SizeIs(2), SizeIs(1), SizeIs(1)));
    EXPECT_THAT(CSVHelper::getListGroupCSV(rows, "wave"), ElementsAre(SizeIs(3), SizeIs(1)));
    // For an unknown column this one warns and returns a single group, while its namesake throws.
    EXPECT_THAT(CSVHelper::GetListGroupCSV(rows, "none"), ElementsAre(SizeIs(4)));
    EXPECT_EQ(Logged(LogLevel::Warning, "Load Group csv count = 0"), 1);
    EXPECT_THROW(CSVHelper::getListGroupCSV(rows, "none"), CsvError);
    EXPECT_EQ(CSVHelper::GetIdFromFileName("wave_12_hard"), 12);

    const std::filesystem::path file = scratch.Location() / "table.csv";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(file) << "a,b\n1,2.5\n3\n";
    const auto columns = Utils::Excel::CSVReader::ReadCSVFile<float>(file);
    EXPECT_EQ(Utils::Excel::CSVReader::ListToString(columns.at("a")), "1;3;");
    // The short last row adds nothing to b, so columns may differ in length.
    EXPECT_THAT(columns.at("b"), ElementsAre(2.5f));
}

TEST_F(CsvTest, NoTextMakesAReaderCrashOrHang) {
    // Mostly characters with a meaning to some reader, plus a byte that is not valid UTF-8. The
    // comma is listed twice to be drawn more often.
    const std::string_view pieces[] = {
        "stage,creep,gold\n", "name", ",", ",", "\"", "\\", "\n", "\r", "1", ".", "~", "_", "\xff", " "};
    const std::function<void(const std::string&)> readers[] = {
        [](const std::string& text) { CsvReader::Deserialize<Stage>(text); },
        [](const std::string& text) { CsvReader::Deserialize<Tree>(text); },
        [](const std::string& text) { CsvReader::DeserializeIdValue<Monster>(text); },
        [](const std::string& text) { CSVSerializer::Deserialize<Monster>(text); },
        [](const std::string& text) { CSVHelper::getListGroupCSV(CSVReader::Read(text, true), "stage"); },
        [](const std::string& text) { CSVReader::ReadPro(text); },
    };
    RandomStream random;
    for (int i = 0; i < 2000; ++i) {
        std::string text(i % 2 ? pieces[0] : "");
        // Drawing starts at index 1, so the full header appears only at the front, in every second
        // text. This gets some texts past the header checks and into the rows.
        for (int left = random.Range(0, 14); left > 0; --left) text += pieces[random.Range(1, int{std::size(pieces)})];
        for (const auto& read : readers) {
            try {
                read(text);
            } catch (const CsvError&) {
                // The one way in which a reader may refuse a text.
            }
        }
    }
}

} // namespace
