// Whole battles, with the game's own units and waves.
#include <cstdlib>

#include <gmock/gmock.h>

#include "board/TowerManager.hpp"
#include "engine/core/Jobs.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/events/EventDispatcher.hpp"
#include "level_flow/BattlePrices.hpp"
#include "level_flow/BattleTypes.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/UnitDatabases.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "support/EngineTest.hpp"
#include "support/Photographer.hpp"
#include "units/Crowd.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"
#include "units/batches/SingletonHolder.hpp"
#include "units/widgets/UIHealthBar.hpp"

namespace {

// One count per thread, so the tests that compare it see what their own thread allocates and not
// what the workers do.
thread_local std::size_t allocations = 0;

} // namespace

// Replaces the allocation function of the whole test program. The standard array form calls this
// one, so arrays are counted as well, while over-aligned allocations go elsewhere.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Counts like the throwing form but hands a null on to the caller.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}
// Memory from the forms above comes from malloc, so it has to go back through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// Loads the game's own scene "Skirmish" for most tests and counts the creeps that die. The tests
// with a crowd leave the setup to Crowd instead.
class BattleTest : public EngineTest {
protected:
    BattleTest() { RegisterBattleTypes(); }

    // Levels count from zero here and from one in NewBuildTower, hence the added one. The stage is
    // set before the scene loads. Call it once per test, since a second call would register a
    // second handler and count each death twice.
    void Begin(int stage, std::initializer_list<int> levels) {
        PlayerDataPrefabs::SET_CURRENT_STAGE(stage);
        Utils::Events::EventDispatcher::Register(EventId::CreepDies, [this](const std::any&) { ++kills; });
        LoadScene("Skirmish");
        for (const int level : levels) TowerManager::NewBuildTower(-1, level + 1);
        SpawnManager::Spawn();
    }
    static std::size_t ShotsInFlight() { return SingletonHolder::Get().shootObjectJobHandle->BulletCount(); }

    int kills = 0;
};

// Stages count from one and waves from zero, so stage 5 is wave 4. Winning moves the player on to
// stage 6, and the kills must match the wave's full number of creeps.
TEST_F(BattleTest, AGoodBoardWinsAndIsPaid) {
    const std::int64_t gold = PlayerDataPrefabs::CURRENT_GOLD();
    Begin(5, {4, 3});
    ASSERT_TRUE(RunUntil([] { return PlayerDataPrefabs::CURRENT_STAGE() == 6; }));
    EXPECT_EQ(kills, SpawnManager::Instance()->FindWave(4)->TotalCreepsInWave());
    EXPECT_GT(PlayerDataPrefabs::CURRENT_GOLD(), gold + 200);
    EXPECT_EQ(Logger::WarningCount(), 0);
}

// Two towers of the lowest level cannot hold stage 20. Three seconds after the loss the stage is
// unchanged, the life is still 10 and the field is empty.
TEST_F(BattleTest, AWeakBoardLosesButNoLife) {
    Begin(20, {0, 0});
    ASSERT_TRUE(RunUntil(GameControl::IsGameOver));
    RunFor(3);
    EXPECT_EQ(PlayerDataPrefabs::CURRENT_STAGE(), 20);
    EXPECT_EQ(GameControl::GetLife(), 10);
    EXPECT_TRUE(Scenes::FindAll<UnitCreep>().empty());
}

TEST_F(BattleTest, AMergedUnitDoesMoreHarmThanTheTwoItCost) {
    // To a column of creeps too tough to die, until the first of them is through.
    const auto harmDone = [this](int level, int towers, int creepCount) {
        LoadScene("Skirmish");
        for (int i = 0; i < towers; ++i) TowerManager::NewBuildTower(-1, level + 1);
        GameControl::StartGame();
        // A thousand times the tower's highest base damage, so that the creeps outlast the fight
        // and no harm is lost to a kill. The harm is the hit points missing at the end.
        const float hp = Tower_DB::GetPrefab(level)->BaseStats().damageMax * 1000;
        for (int i = 0; i < creepCount; ++i) {
            UnitCreep& creep = Instantiate(*Creep_DB::GetPrefab(0));
            creep.SetHP(hp);
            creep.Init(0, *Scenes::Find<Path>());
            SpawnManager::AddActiveUnit(creep);
            RunFor(0.85);
        }
        // Copied before the battle ends, because the manager's own list may lose creeps that get
        // through.
        const std::vector<Ref<UnitCreep>> creeps = SpawnManager::GetCreepList();
        EXPECT_TRUE(RunUntil(GameControl::IsGameOver));
        float harm = 0;
        for (const Ref<UnitCreep>& creep : creeps) harm += hp - creep->hp;
        return harm;
    };
    // Begins at 1, as level 0 has nothing below it to be merged from. Each level takes 16 fights:
    // two column lengths, four rounds, and two sides in each round.
    for (int level = 1; level <= GameUtils::UNIT_MAX_LEVEL(); ++level) {
        for (const int creepCount : {1, 8}) {
            float lead = 0; // over several fights, to even out critical hits and stuns
            for (int i = 0; i < 4; ++i) lead += harmDone(level, 1, creepCount) - harmDone(level - 1, 2, creepCount);
            EXPECT_GT(lead, 0) << "level " << level << " against " << creepCount;
        }
    }
}

TEST_F(BattleTest, TurretsTrackShotsFlyAndBarsShow) {
    Begin(99, {2, 7, 12, 19, 20, 25});
    RunFor(7);
    ASSERT_TRUE(RunUntil([] { return ShotsInFlight() >= 4; }, 5));
    Photographer().Take(*engine, "battle");

    for (const Ref<UnitTower>& tower : TowerManager::GetActiveTowerList()) {
        ASSERT_TRUE(tower->HasTarget());
        const Vec3 way = tower->GetTarget()->GetPos() - tower->GetPos();
        EXPECT_LT(Angle(tower->aiming.turretPivot->Forward(), way), 15);

        const SceneObject& stars = *GameUtils::GetChildByName(tower->Owner(), "StarGroup");
        // Five levels share a sprite and differ in their number of stars. A prefabID of 7 shows
        // three stars with sprite 1, and 25 shows one star with sprite 5.
        EXPECT_EQ(stars.ChildCount(), tower->prefabID % 5 + 1);
        EXPECT_EQ(stars.Child(0).Get<Image>()->sprite, tower->starSprites.at(tower->prefabID / 5));
    }

    const std::vector<UIHealthBar*> bars = Scenes::FindAll<UIHealthBar>();
    ASSERT_FALSE(bars.empty());
    EXPECT_LT(bars.size(), SpawnManager::GetCreepList().size()) << "only creeps that were hit show one";
    EXPECT_LT(bars[0]->hpBar->fillAmount, 1);
    EXPECT_LT(Angle(bars[0]->Owner().Rotation(), Euler(50, 0, 0)), 1);

    // Once the towers are previews the bars have to go away again, within 2.5 seconds.
    for (const Ref<UnitTower>& tower : TowerManager::GetActiveTowerList()) tower->isPreview = true;
    RunFor(2.5);
    EXPECT_TRUE(Scenes::FindAll<UIHealthBar>().empty());
}

TEST_F(BattleTest, OneSeedGivesTheSameBattleWithAnyNumberOfWorkers) {
    // Tied to the limit, so that the crowd stays larger than it if the limit is changed.
    constexpr int creepCount = static_cast<int>(Jobs::InlineLimit) + 500;
    const auto fight = [this](int workers) {
        // Each fight needs a fresh game, or the second would go on from the state the first one
        // left.
        Relaunch();
        Jobs::SetWorkerCount(workers);
        Crowd::Start(*engine, creepCount);
        EXPECT_TRUE(Crowd::IsStillFought(*engine, creepCount)) << "with " << workers << " workers";
        std::vector<float> outcome;
        for (const Ref<UnitCreep>& creep : SpawnManager::GetCreepList()) {
            // Four numbers per creep, which is what the size check below multiplies by.
            outcome.insert(outcome.end(),
                           {creep->hp, creep->GetPos().x, creep->GetPos().z, creep->Owner().Rotation().y});
        }
        return outcome;
    };
    const std::vector<float> one = fight(1);
    // Shows that no creep is missing, so that the comparison after it cannot pass on two empty
    // lists.
    EXPECT_EQ(std::ssize(one), 4 * creepCount);
    // The comparison is exact and allows no tolerance: even a sum of floats taken in another order
    // could fail it.
    EXPECT_TRUE(one == fight(8));
    Jobs::SetWorkerCount(0);
}

TEST_F(BattleTest, NoQuietFrameOfAStageAllocatesFromItsFirstCreepOn) {
    int hits = 0;
    Vorn::onTextOverlayE.Connect([&](const std::string&, Vec3) { ++hits; });
    // A frame is quiet if no text appeared and the shots and creeps are the same before and after
    // it. Taking this snapshot allocates lists itself, so it has to stay outside the measured
    // stretch.
    const auto events = [&] { return std::tuple(hits, Scenes::FindAll<ShootObject>(), SpawnManager::GetCreepList()); };
    Begin(85, {2, 7, 12, 17, 20, 25});
    Step(5);

    int quietFrames = 0;
    for (int frame = 0; frame < 2400; ++frame) {
        const auto before = events();
        const std::size_t allocationsBefore = allocations;
        Step();
        // Read before events() is called again, which would add its own allocations.
        const std::size_t allocated = allocations - allocationsBefore;
        if (before != events()) continue;
        ++quietFrames;
        ASSERT_EQ(allocated, 0u) << "in frame " << frame;
    }
    // Without a good number of quiet frames the assertion in the loop would have proved little.
    EXPECT_GT(quietFrames, 1000);
    EXPECT_GT(kills, 5);
}

// Shots in flight and the crowd's total hit points stand in for events here, so a frame counts as
// quiet when both are unchanged.
TEST_F(BattleTest, AFrameWithoutAShotOrAHitAllocatesNothing) {
    Crowd::Start(*engine, 100);
    int quietFrames = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        const auto before = std::pair(ShotsInFlight(), Crowd::TotalHP());
        const std::size_t allocationsBefore = allocations;
        Step();
        if (before != std::pair(ShotsInFlight(), Crowd::TotalHP())) continue;
        ++quietFrames;
        // The count is read after the second look at shots and hit points, so ShotsInFlight and
        // TotalHP must not allocate either.
        ASSERT_EQ(allocations, allocationsBefore) << "in frame " << frame;
    }
    EXPECT_GT(quietFrames, 300);
    EXPECT_TRUE(Crowd::IsStillFought(*engine, 100));
}

} // namespace
