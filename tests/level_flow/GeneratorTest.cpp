/*
 * Tests how SpawnGenerator makes waves out of unit odds, counts and paths, and how endless mode
 * uses it when the wave list runs out. Load builds a battle with two roads and tunes the spawner's
 * own generator, which the tests then adjust and call by wave index. Composition is random, so
 * some tests repeat forty times and check bounds on the outcome. Inputs that cannot give a wave
 * lead to a warning and a default wave with a single creep.
 */
#include "level_flow/LevelFlowTest.hpp"

using testing::ElementsAre;

namespace {

// A zero rate keeps the value the same at every wave index, so a test can work out the counts
// beforehand.
GenAttribute Constant(float value) {
    return {.startValue = value, .incrementRate = 0};
}

class GeneratorTest : public LevelFlowTest {
protected:
    // Common creeps at odds 1 and elites at odds 3, on two roads.
    SpawnGenerator& Load(std::string_view spawner = R"("newWaveList": [])") {
        LoadBattle({PathThrough("North", {{0, 0}, {9, 0}}), PathThrough("South", {{0, -2}, {9, -2}})}, spawner);
        // A reference into the loaded scene's spawner, good only until another battle is loaded.
        SpawnGenerator& generator = SpawnManager::Instance()->generator;
        generator.genItemList = {GenItem(*Resources::Load<UnitCreep>("A")),
                                 GenItem(*Resources::Load<UnitCreep>("Elite"))};
        generator.genItemList[0].attOdds = Constant(1);
        generator.genItemList[1].attOdds = Constant(3);
        generator.attTotalUnitCount = Constant(10);
        generator.attSubWaveCount = Constant(5);
        return generator;
    }
};

TEST_F(GeneratorTest, AttributesGrowWithinTheirLimits) {
    // Growth is linear: 2 + 0.5 * 4 = 4, which the next case cuts to its maximum of 3.
    EXPECT_EQ((GenAttribute{.startValue = 2, .incrementRate = 0.5f}.GetValue(4)), 4);
    EXPECT_EQ((GenAttribute{.startValue = 2, .incrementRate = 0.5f, .limitMax = 3}.GetValue(4)), 3);
    EXPECT_EQ((GenAttribute{.startValue = -2, .limitMin = 0}.GetValue(0)), 0);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Constant(2.5f).GetValueInt(0), 2);
    EXPECT_EQ(Constant(3.5f).GetValueInt(0), 4);
}

TEST_F(GeneratorTest, CreepsAreSharedOutByOddsOverThePathsInTurn) {
    SpawnGenerator& generator = Load();
    generator.useAllPath = true;
    int mixedWaves = 0;
    for (int i = 0; i < 40; ++i) {
        const std::vector<SubWavePure> subWaves = generator.Generate(i).subWaveList;
        // Five subwaves are asked for, but their number is held to that of the paths until the
        // limit is lifted below.
        ASSERT_EQ(subWaves.size(), 2u) << "one per path";
        EXPECT_NE(subWaves[0].path, subWaves[1].path);
        EXPECT_EQ(subWaves[0].delay, 0);
        EXPECT_EQ(subWaves[0].HP, i + 1);
        const bool mixed = subWaves[0].prefabId != subWaves[1].prefabId;
        mixedWaves += mixed;
        for (const SubWavePure& subWave : subWaves) {
            // The ten creeps are split by the odds of the kinds drawn. Twice the same kind gives 5
            // and 5; one of each gives 10 * 1/4 = 2.5, rounded to 2, and 10 * 3/4 = 7.5, rounded
            // to 8.
            EXPECT_EQ(subWave.spawnCount, !mixed ? 5 : subWave.prefabId == 0 ? 2 : 8);
        }
    }
    EXPECT_GT(mixedWaves, 5);

    generator.limitSubWaveCountToPath = false;
    generator.similarSubWave = true;
    // Elites end at wave 2, so wave 3 can hold nothing but the common creep.
    generator.genItemList[1].maxWave = 2;
    const WavePure wave = generator.Generate(3);
    EXPECT_THAT(wave.subWaveList, testing::Each(testing::Field(&SubWavePure::prefabId, 0)));
    EXPECT_EQ(wave.subWaveList.size(), 5u);
    EXPECT_EQ(wave.TotalCreepsInWave(), 10);
}

TEST_F(GeneratorTest, WithNothingToGoOnItWarnsAndGivesTheDefaultWave) {
    // A copy on purpose: loading the next battle replaces the scene that owns the original.
    SpawnGenerator generator = Load();
    const auto expectDefault = [&](int waveIdx, std::string_view reason) {
        const WavePure wave = generator.Generate(waveIdx);
        EXPECT_EQ(Logged(LogLevel::Warning, fmt::format("Error generating wave-{}, {}", waveIdx, reason)), 1);
        EXPECT_EQ(wave.waveIdx, waveIdx);
        EXPECT_THAT(wave.subWaveList, ElementsAre(testing::Field(&SubWavePure::prefabId, 0)));
    };
    LoadBattle({});
    expectDefault(1, "there's no starting path");
    // The battle still has no path here, yet the warning is about the units, so those are checked
    // before the paths. The different wave indices keep the three warnings apart in the log.
    for (GenItem& item : generator.genItemList) item.attOdds.Disable();
    expectDefault(2, "no unit is eligible");
    generator.genItemList.clear();
    expectDefault(3, "there's no unit information");
}

TEST_F(GeneratorTest, OddsThatComeOutAsZeroOnTheSecondDrawGiveTheDefaultWave) {
    SpawnGenerator& generator = Load();
    generator.genItemList.resize(1);
    generator.genItemList[0].attOdds = {.incrementRate = 0, .deviation = 50};
    int defaultWaves = 0;
    // One creep marks the default wave, since a generated one has ten.
    for (int i = 0; i < 40; ++i) defaultWaves += generator.Generate(0).TotalCreepsInWave() == 1;
    EXPECT_GT(defaultWaves, 20);
    EXPECT_EQ(Logged(LogLevel::Warning, "no unit is eligible"), defaultWaves);
}

TEST_F(GeneratorTest, UpdatingTheUnitListKeepsWhatWasTuned) {
    SpawnGenerator& generator = Load();
    generator.UpdateUnitList();
    // One item for each of the six creeps in the database, in its order: the elite at 1 keeps its
    // odds of 3, and the boss, id 7, comes in at 4.
    ASSERT_EQ(generator.genItemList.size(), 6u);
    EXPECT_EQ(generator.genItemList[1].attOdds.startValue, 3);
    EXPECT_EQ(generator.genItemList[4].unitPrefabID, 7);
}

TEST_F(GeneratorTest, EndlessModeMakesTheWavesThatTheListLacks) {
    PlayerDataPrefabs::SET_CURRENT_STAGE(2);
    Load(R"("endlessMode": true)").attTotalUnitCount = {.startValue = 1, .limitMax = 3};
    screens.ClickStartButton();
    for (int stage = 2; stage <= 4; ++stage) {
        EXPECT_EQ(screens.shownWave.first, stage - 1);
        // More than one creep proves that the wave was generated and is not the default one.
        EXPECT_GT(screens.shownWave.second, 1);
        // Emptied so that the next request can only come from the end of this wave.
        screens.requested.clear();
        // Creeps are felled at every poll as they spawn, until the battle asks for a screen. The
        // inner loop relies on Destroyed taking the creep off the live list.
        ASSERT_TRUE(RunUntil([&] {
            while (LiveCreeps() > 0) Creep(0).Destroyed();
            return !screens.requested.empty();
        }));
        EXPECT_EQ(screens.reward, WavePure(stage - 1).GetGoldOnCleared());
        // Answering the claim moves on to the next wave, which the next pass expects to be shown.
        screens.claim(false);
    }
}

} // namespace
