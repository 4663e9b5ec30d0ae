/*
 * Plays whole stages, from the start button through spawning and kills or leaks to the popup and
 * the claim that leads on. A test describes its waves as JSON, loads a battle with them, runs game
 * time and reads what the fake screens recorded. Stages count from 1 and waves from 0, so stage 5
 * is wave 4. The recorded popup requests pile up, so a test clears them before it waits for the
 * next one. The two WaveTest cases need no scene and check the reward and timing rules alone.
 */
#include "engine/core/Time.hpp"
#include "level_flow/LevelFlowTest.hpp"

using PlayerDataPrefabs::CURRENT_STAGE;
using testing::ElementsAre;
using testing::Pair;

namespace {

class StageTest : public LevelFlowTest {
protected:
    // Every stage is `wave`, on a road five seconds long.
    void Begin(int stage, std::string_view wave, std::vector<std::string> objects = {}) {
        // The stage is set before the battle loads. The wave is repeated to make 100 entries, so
        // that whichever stage is chosen, up to the last, finds the same one.
        PlayerDataPrefabs::SET_CURRENT_STAGE(stage);
        std::string waves(wave);
        for (int i = 1; i < 100; ++i) waves += fmt::format(",{}", wave);
        objects.push_back(PathThrough("Road", {{0, 0}, {5, 0}}));
        LoadBattle(objects, fmt::format(R"("newWaveList": [{}])", waves));
        screens.ClickStartButton();
    }

    bool PlayUntilPopup() {
        return RunUntil([&] { return !screens.requested.empty(); }, 20);
    }

    bool KillUntilPopup() {
        // The kills happen inside the condition, so creeps that spawn while time runs die as well.
        // The inner loop ends only because Destroyed takes a creep off the live list at once,
        // which makes the next one Creep(0).
        return RunUntil([&] {
            while (LiveCreeps() > 0) Creep(0).Destroyed();
            return !screens.requested.empty();
        });
    }
};

TEST(WaveTest, RewardsGrowWithTheStage) {
    // Each row is a stage, the gold for clearing it and the gold for losing it. Clearing pays 200
    // times 1.05 to the power of the stage, cut to a whole number: stage 10 gives 325.8 and so
    // 325. Losing pays a fifth of that, rounded down, except for the 100 of stage 1.
    const int table[][3] = {{0, 200, 40},    {1, 209, 100},     {2, 220, 44},      {3, 231, 46},   {4, 243, 48},
                            {5, 255, 51},    {10, 325, 65},     {20, 530, 106},    {25, 677, 135}, {26, 711, 142},
                            {50, 2293, 458}, {99, 25047, 5009}, {100, 26300, 5260}};
    for (const auto& [stage, cleared, defeated] : table) {
        EXPECT_EQ(WavePure(stage - 1).GetGoldOnCleared(), cleared) << stage;
        EXPECT_EQ(WavePure(stage - 1).GetGoldOnDefeated(), defeated) << stage;
    }
    // At this stage the formula is far beyond what an integer holds, and the result must not wrap
    // round to a negative reward.
    EXPECT_GT(WavePure(5000).GetGoldOnCleared(), 0);
}

TEST(WaveTest, ElitesLeadAndTheBossComesLast) {
    // Each sub-wave lasts 4 * 2 = 8 seconds. With 6, 0 and 7 present, 6 starts at 5, 0 follows at
    // 13 and 7 at 21. The pair {0, 6} gives the same times in the other order, so the rule goes by
    // prefabId and not by place in the list. In {6, 7} there is nothing to lead or to wait for,
    // and the delays stay at 1.
    const std::pair<std::vector<int>, std::vector<float>> cases[] = {
        {{6, 0, 7}, {5, 13, 21}},     {{0, 6}, {13, 5}}, {{6, 7}, {1, 1}}, {{6, 7, 3}, {1, 9, 1}},
        {{0, 7, 3, 3}, {1, 1, 1, 1}},
    };
    for (const auto& [ids, expected] : cases) {
        WavePure wave;
        wave.subWaveList.clear();
        for (const int id : ids) {
            SubWavePure& subWave = wave.subWaveList.emplace_back();
            // This assignment replaces the whole base part, so base fields not named here return
            // to their defaults. prefabId is set after it.
            static_cast<SubWaveBase&>(subWave) = {.delay = 1, .spawnCount = 4, .spacing = 2};
            subWave.prefabId = id;
        }
        wave.ApplyTimingRules();
        std::vector<float> delays;
        for (const SubWavePure& subWave : wave.subWaveList) delays.push_back(subWave.delay);
        EXPECT_EQ(delays, expected);
    }
}

TEST_F(StageTest, CreepsComeOnTimeWithTheWavesNumbers) {
    Begin(1, R"({ "subWaveList": [
        { "prefabId": -1 },
        { "prefabId": 0, "delay": 1, "spawnCount": 2, "HP": 3, "speed": 0.1, "overrideRscGain": true, "rscGain": [4, 9] },
        { "prefabId": 7, "overrideType": "Override", "HP": 77, "overrideRscGain": true, "rscGain": [5] }
    ] })");
    SpawnManager::Spawn(); // a second tap starts nothing
    EXPECT_EQ(Logged(LogLevel::Warning, "Prefab for sub-wave is unassigned"), 1);
    // The total is 1 + 2 + 1: the sub-wave without a creep to spawn is still counted.
    EXPECT_THAT(screens.shownWave, Pair(0, 4));

    // The checks fall at 0.5, 1.5, 2.5 and 3.5 seconds, halfway between spawns, so a frame more or
    // less does not matter.
    for (const std::size_t expected : {0, 1, 2, 3}) {
        RunFor(expected == 0 ? 0.5 : 1);
        EXPECT_EQ(LiveCreeps(), expected);
    }
    // Without an override type the numbers scale the creep's own: HP 3 becomes 30 and the reward 4
    // becomes 12. With "Override" 77 and 5 are taken as they are.
    EXPECT_EQ(Creep(0).GetFullHP(), 30);
    EXPECT_FLOAT_EQ(Creep(0).GetSpeed(), 0.1f);
    EXPECT_THAT(Creep(0).rscGainOnDestroyed, ElementsAre(12));
    EXPECT_EQ(Creep(2).GetFullHP(), 77);
    EXPECT_EQ(Creep(2).GetSpeed(), 1);
    EXPECT_THAT(Creep(2).rscGainOnDestroyed, ElementsAre(5));
    EXPECT_EQ(Creep(2).Owner().LocalScale(), Vec3(0.175f));
    EXPECT_EQ(Creep(2).instanceID, 3);
}

TEST_F(StageTest, VariantsChangeEveryFiveStages) {
    // Stages 1 to 5 use A, 6 to 10 use B, 11 to 15 use C, and 16 begins again with A: (16 - 1) / 5
    // is 3, which wraps to 0.
    for (const auto& [stage, name] : {std::pair(5, "A"), {6, "B"}, {15, "C"}, {16, "A"}}) {
        Begin(stage, "{}");
        Step(2);
        EXPECT_EQ(Creep(0).Owner().Name(), name) << stage;
    }
}

TEST_F(StageTest, TheLastKillWinsAndTheClaimStartsTheNextStage) {
    Begin(1, R"({ "subWaveList": [{ "spawnCount": 2 }] })");
    RunFor(0.5);
    Creep(0).Destroyed();
    RunFor(1);
    // After the first kill no creep was alive, but one was still to come, so the stage must not
    // count as won.
    EXPECT_EQ(CURRENT_STAGE(), 1);

    Creep(0).Destroyed();
    // The stage number moves on with the last kill, about two seconds before the Win popup is
    // asked for.
    EXPECT_EQ(CURRENT_STAGE(), 2);
    EXPECT_EQ(screens.reward, 209);
    RunFor(1.9);
    EXPECT_TRUE(screens.celebrating);
    EXPECT_THAT(screens.requested, ElementsAre());
    RunFor(0.2);
    EXPECT_FALSE(screens.celebrating);
    EXPECT_THAT(screens.requested, ElementsAre(GameState::Win));

    screens.claim(false);
    Step(2);
    EXPECT_THAT(screens.shownWave, Pair(1, 2));
    EXPECT_EQ(LiveCreeps(), 1u);
    EXPECT_EQ(GameControl::gameCount, 2);
}

TEST_F(StageTest, AWaveAlwaysEnds) {
    // With no sub-wave, with no creep, and with its last creep dead while an empty sub-wave is still to come.
    for (const char* subWaves :
         {"", R"({ "spawnCount": 0 })", R"({}, { "prefabId": 3, "delay": 2, "spawnCount": 0 })"}) {
        // Without this the popup of the round before would end the next wait at once.
        screens.requested.clear();
        Begin(1, fmt::format(R"({{ "subWaveList": [{}] }})", subWaves));
        EXPECT_TRUE(KillUntilPopup()) << subWaves;
        EXPECT_EQ(CURRENT_STAGE(), 2);
    }
    EXPECT_EQ(Logged(LogLevel::Warning, "already cleared"), 0);
}

TEST_F(StageTest, StagesThatEndDifferently) {
    Begin(2, "{}");
    ASSERT_TRUE(KillUntilPopup());
    screens.requested.clear();
    screens.claim(false);
    ASSERT_TRUE(KillUntilPopup());
    EXPECT_EQ(Logged(LogLevel::Info, "Check Show Inter"), 2);
    EXPECT_EQ(Logged(LogLevel::Info, "No Inter yet"), 1) << "winning stage 3 asks for an interstitial";

    screens.requested.clear();
    screens.claim(false);
    ASSERT_TRUE(KillUntilPopup());
    screens.claim(false);
    // The claim after stage 4 brings up the rating popup, which stops game time. Stage 5 is
    // already the current wave by then.
    EXPECT_THAT(screens.requested, ElementsAre(GameState::Win, GameState::Rate));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(SpawnManager::GetCurrentWaveIndex(), 4);

    // Time still stands at 0 from the rating popup, and no wave would run until it is set going
    // again.
    Time::SetScale(1);
    screens.requested.clear();
    Begin(100, "{}");
    ASSERT_TRUE(KillUntilPopup());
    EXPECT_EQ(CURRENT_STAGE(), 100);
    screens.requested.clear();
    screens.claim(false);
    EXPECT_TRUE(KillUntilPopup()) << "the last stage can be won again";
}

TEST_F(StageTest, ALostStageStopsSpawningAndReplaysFromScratch) {
    Begin(2, R"({ "subWaveList": [{ "spawnCount": 9, "spacing": 2 }, { "prefabId": 3 }] })");
    ASSERT_TRUE(PlayUntilPopup());
    // The second creep also reaches the end in this time if anything still moves, which would ask
    // for Defeat twice.
    RunFor(5);
    EXPECT_THAT(screens.requested, ElementsAre(GameState::Defeat)) << "two creeps through lose it once";
    EXPECT_EQ(screens.reward, 44);
    EXPECT_TRUE(GameControl::IsGameOver());
    EXPECT_THAT(Scenes::FindAll<UnitCreep>(), ElementsAre());
    EXPECT_THAT(Named<Path>("Road").CreepsOnPath(), ElementsAre());

    screens.requested.clear();
    const std::int64_t gold = PlayerDataPrefabs::CURRENT_GOLD();
    screens.claim(false);
    ASSERT_TRUE(KillUntilPopup());
    EXPECT_THAT(screens.requested, ElementsAre(GameState::Win));
    // Nine creeps and one more pay 3 each. The count starts before the claim, so the sum also
    // shows that neither the claim nor the win added gold.
    EXPECT_EQ(PlayerDataPrefabs::CURRENT_GOLD() - gold, 10 * 3);
}

TEST_F(StageTest, ACreepThroughLosesTheStageEvenAfterAnotherHasLooped) {
    Begin(1, R"({ "subWaveList": [{ "path": "#Ring" }, { "prefabId": 3, "path": "#Road" }] })",
          {PathThrough("Ring", {{0, 3}, {1, 3}}, R"("loop": true)")});
    // The ring takes about a second and the road five, so by now the first creep has looped, which
    // spoils the wave's clean flag, and the second is still under way. That flag alone must not
    // decide that the defeat was already dealt with.
    RunFor(3);
    EXPECT_FALSE(SpawnManager::Instance()->FindWave(0)->clean);
    ASSERT_TRUE(PlayUntilPopup());
    EXPECT_THAT(screens.requested, ElementsAre(GameState::Defeat));
}

TEST_F(StageTest, TheRangeQueryKeepsSpawningOrderThroughRemovals) {
    Begin(1, R"({ "subWaveList": [{ "spawnCount": 6, "spacing": 0 }, { "prefabId": 3, "delay": 0.5 }] })");
    RunFor(0.6);
    // The creep with instanceID n now stands at x = n - 1.
    for (std::size_t i = 0; i < 7; ++i) Creep(i).Owner().SetPosition({static_cast<float>(i), 0, 0});
    Creep(1).Destroyed();
    // The list has closed up after the kill, so index 2 is now the creep with ID 4.
    DestroyNow(Creep(2).Owner()); // behind the spawner's back

    const auto idsWithin = [](float range, TargetGroup group) {
        std::vector<int> ids;
        for (const Unit* unit : SpawnManager::GetUnitsWithinRange(Vec3{}, range, group)) {
            ids.push_back(unit->instanceID);
        }
        return ids;
    };
    EXPECT_THAT(idsWithin(9, TargetGroup::All), ElementsAre(1, 3, 5, 6, 7));
    EXPECT_THAT(idsWithin(9, TargetGroup::Air), ElementsAre(7));
    EXPECT_THAT(idsWithin(9, TargetGroup::Ground), ElementsAre(1, 3, 5, 6));
    // ID 5 stands 4 away, yet 3.8 reaches it and 3.75 does not: the query allows about 0.2 for the
    // size of the unit.
    EXPECT_THAT(idsWithin(3.8f, TargetGroup::All), ElementsAre(1, 3, 5));
    EXPECT_THAT(idsWithin(3.75f, TargetGroup::All), ElementsAre(1, 3));
}

TEST_F(StageTest, AnOlderWaveSpawnsTheVeryTemplateThatItNamesAndLeavesTheStageAsItWas) {
    LoadBattle({PathThrough("Road", {{0, 0}, {5, 0}})}, R"("newWaveList": [{ "subWaveList": [{ "spawnCount": 7 }] }],
        "waveList": [{ "waveIdx": 0, "subWaveList": [{ "prefab": "C" }, { "prefab": "B" }] }])");
    SpawnManager& spawner = *SpawnManager::Instance();
    spawner.SpawnWave(spawner.waveList.front());
    Step(2);
    EXPECT_EQ(Creep(0).Owner().Name(), "C");
    ASSERT_TRUE(KillUntilPopup());
    EXPECT_THAT(screens.requested, ElementsAre(GameState::Win));
    // The older wave borrowed index 0 but spawned only two creeps; the stage's own wave of seven
    // keeps its total.
    EXPECT_EQ(spawner.FindWave(0)->TotalCreepsInWave(), 7);
}

TEST_F(StageTest, AnOlderWaveOfNoStageSpawnsBesideTheStageUnderWay) {
    LoadBattle({PathThrough("Road", {{0, 0}, {5, 0}})}, R"("newWaveList": [{ "subWaveList": [{ "spawnCount": 3 }] }],
        "waveList": [{ "subWaveList": [{ "prefab": "C" }] }, { "waveIdx": 1, "subWaveList": [{ "prefab": "Boss" }] }])");
    screens.ClickStartButton();
    SpawnManager& spawner = *SpawnManager::Instance();
    for (const Wave& wave : spawner.waveList) spawner.SpawnWave(wave);
    RunFor(2.5);
    std::vector<std::string> names;
    for (const Ref<UnitCreep>& creep : SpawnManager::GetCreepList()) names.push_back(creep->Owner().Name());
    // The order in which the three waves interleave is not part of the rule, so only the set of
    // names is compared.
    EXPECT_THAT(names, testing::UnorderedElementsAre("A", "A", "A", "C", "Boss"));

    ASSERT_TRUE(KillUntilPopup());
    EXPECT_THAT(screens.requested, ElementsAre(GameState::Win));
    EXPECT_EQ(CURRENT_STAGE(), 2);
}

TEST_F(StageTest, AWaveThatCannotRunIsAContentErrorThatNamesItsPlace) {
    // The file exists, so the last case fails on the prefabID and not on a missing creep. An ID of
    // -1, by contrast, only logs a warning when the wave runs.
    WriteCreep("Stranger", R"("prefabID": 42)");
    const std::pair<const char*, const char*> cases[] = {
        {R"("newWaveList": [{}, { "subWaveList": [{}, { "prefabId": 42 }] }])", "newWaveList[1].subWaveList[1]"},
        {R"("newWaveList": [{ "subWaveList": [{ "overrideRscGain": true }] }])", "[0]: the kill reward is empty"},
        {R"("waveList": [{ "subWaveList": [{ "overrideRscGain": true }] }])", "waveList[0].subWaveList[0]"},
        {R"("generator": { "genItemList": [{ "prefab": "Stranger" }] })", "generator.genItemList[0]"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { LoadBattle({}, fault.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
    }
}

} // namespace
