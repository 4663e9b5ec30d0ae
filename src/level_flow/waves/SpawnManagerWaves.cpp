// From the start button to the last creep of a wave.
#include "board/TutorialManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "foundation/timing/Delays.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/UnitDatabases.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "units/UnitCreep.hpp"
#include "units/widgets/UIHealthBar.hpp"

namespace {

constexpr int StagesPerVariant = 5;
constexpr float EliteScale = 0.125f;
constexpr float BossScale = 0.175f;

// -1 keeps the template's value.
float Overridden(const SubWaveBase& subWave, float value, float templateValue) {
    // Zero and below mean no override, which includes the -1 that the generator hands over.
    if (value <= 0) return -1;
    // As a multiplier, 1.5 on a template value of 200 gives 300; otherwise 1.5 is the value
    // itself.
    return subWave.IsOverrideMultiplier() ? value * templateValue : value;
}

std::vector<std::int64_t> KillReward(const SubWaveBase& subWave, const std::vector<std::int64_t>& own) {
    if (!subWave.IsOverrideMultiplier()) return subWave.rscGain;
    // Multiplies pair by pair up to the shorter list: own rewards 10, 4 with factors 2, 3, 5 give
    // 20, 12.
    std::vector<std::int64_t> reward(std::min(own.size(), subWave.rscGain.size()));
    for (std::size_t i = 0; i < reward.size(); ++i) {
        reward[i] = static_cast<std::int64_t>(static_cast<float>(own[i] * subWave.rscGain[i]));
    }
    return reward;
}

} // namespace

void SpawnManager::ReadyToSpawn() {
    readyToSpawn = true;
    Vorn::OnEnableSpawn();
}

void SpawnManager::Spawn() {
    if (instance && instance->readyToSpawn && !GameControl::IsGameOver()) {
        instance->StartRoutine(instance->SpawnNextWave());
    }
}

void SpawnManager::StartSpawn(float duration) {
    Extensions::StartDelayMethod(*this, duration, [] {
        // Tested when the delay ends, not when it begins, so a battle started in the meantime is
        // not given a second wave.
        if (!GameControl::HasGameStarted()) Spawn();
    });
}

Routine SpawnManager::SpawnNextWave() {
    if (!GameControl::HasGameStarted()) GameControl::StartGame();
    currentStage = PlayerDataPrefabs::CURRENT_STAGE();
    Tracking().EventLevelCheck(TovarinEventName::LEVEL_START, currentStage);
    ++GameControl::gameCount;
    // Cleared before the tutorial wait, so that another Spawn during that wait does nothing.
    readyToSpawn = false;
    SetTimeToNextWave(-1);

    currentWaveIdx = currentStage - 1;
    // Only endless mode fills a gap. With a fixed list, a stage that has no wave ends at the error
    // below.
    if (endlessMode && !FindWave(currentWaveIdx)) newWaveList.push_back(generator.Generate(currentWaveIdx));
    onWaveSpawned(currentWaveIdx);
    ShowWaveOnHud();
    BattleScreens::Current().BossNotice();

    const Ref<TutorialManager> tutorial = Scenes::Find<TutorialManager>();
    while (tutorial && tutorial->IsShowing()) co_await NextFrame();

    if (!FindWave(currentWaveIdx)) {
        LogError("There is no wave for stage {}", currentStage);
        co_return;
    }
    // The push may move the list's entries, so it must come before WaveAt takes its reference.
    if (endlessMode) newWaveList.push_back(generator.Generate(currentWaveIdx + 2));
    StartWave(WaveAt(currentWaveIdx));
    Vorn::OnNewWave(currentWaveIdx + 1);
    AdsManager::Instance()->LoadBannerAds();
}

void SpawnManager::SpawnWave(const Wave& wave) {
    // A local copy is enough: StartWave hands each routine its sub-wave and template by value, so
    // nothing refers to `design` or `wave` after the return.
    WavePure design(wave);
    StartWave(design, &wave);
}

// The counts are kept in the listed wave with the design's index, which takes over from the wave under way. A wave
// of no stage has no counts, and spawns beside it. An older wave names its creeps' very templates.
void SpawnManager::StartWave(WavePure& design, const Wave* older) {
    if (WavePure* listed = FindWave(design.waveIdx)) {
        // Must come before `spawning` is set, because it clears that flag along with the routines
        // of the wave under way.
        StopSpawning();
        listed->spawned = listed->cleared = false;
        listed->activeUnitCount = 0;
    }
    spawning = true;

    design.ApplyTimingRules();
    for (std::size_t i = 0; i < design.subWaveList.size(); ++i) {
        if (design.subWaveList[i].prefabId == SubWavePure::Unassigned) {
            LogWarning("Prefab for sub-wave is unassigned");
            continue;
        }
        // Counted before the routine starts and before FinishSpawning is started, which waits for
        // this number to return to zero. Skipped sub-waves are not counted, since no routine would
        // take them off again.
        ++subSpawning;
        // The same index is used in both lists, so the conversion to WavePure has to keep the
        // order of the sub-waves.
        const Ref<UnitCreep> prefab = older ? older->subWaveList[i].prefab : nullptr;
        spawningRoutines.push_back(StartRoutine(SpawnSubWave(design.waveIdx, i, design.subWaveList[i], prefab)));
    }
    spawningRoutines.push_back(StartRoutine(FinishSpawning(design.waveIdx)));
}

void SpawnManager::StopSpawning() {
    for (RoutineHandle& routine : spawningRoutines) routine.Stop();
    spawningRoutines.clear();
    // A stopped routine never reaches its own decrement, so the count is reset by hand.
    subSpawning = 0;
    spawning = false;
}

// It works on a copy of the sub-wave, since the wave list may grow while it waits.
Routine SpawnManager::SpawnSubWave(int waveIdx, std::size_t subWaveIdx, SubWavePure subWave, Ref<UnitCreep> prefab) {
    co_await Seconds(subWave.delay);

    if (!subWave.path) {
        if (pathList.empty()) throw ContentError("the scene has no starting path for its waves");
        subWave.path = pathList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pathList.size())))];
        // Written back so that a replay of the stage uses the same path. An older wave must not do
        // so: its sub-waves are not those of the listed stage, and its index may not be listed at
        // all.
        if (!prefab) WaveAt(waveIdx).subWaveList[subWaveIdx].path = subWave.path;
    }
    for (int i = 0; i < subWave.spawnCount; ++i) {
        // Waits between creeps, not before the first: three creeps with a spacing of 2 appear 0, 2
        // and 4 seconds after the delay.
        if (i > 0) co_await Seconds(subWave.spacing);
        const UnitCreep& original = prefab ? *prefab : GetCreepBaseOnIDAndCurrentLevel(subWave.prefabId);
        AddActiveUnit(SpawnUnit(original, waveIdx, *subWave.path, subWave));
        // Looked up for each creep, since the list may have grown during the wait.
        if (WavePure* wave = FindWave(waveIdx)) ++wave->activeUnitCount;
    }
    --subSpawning;
}

Routine SpawnManager::FinishSpawning(int waveIdx) {
    co_await Until([this] { return subSpawning <= 0; });
    // Looked up only after the wait, because an earlier pointer could have been invalidated by a
    // push.
    WavePure* wave = FindWave(waveIdx);
    if (wave) wave->spawned = true;
    LogInfo("Done spawning wave-{}", waveIdx);
    spawning = false;
    // Its last creep may be dead already, or it may have had none.
    if (wave) WinStageIfClear(*wave);
}

UnitCreep& SpawnManager::GetCreepBaseOnIDAndCurrentLevel(int prefabId) {
    std::vector<UnitCreep*> variants;
    for (const Ref<UnitCreep>& creep : creepDB->creepList) {
        if (creep && creep->prefabID == prefabId) variants.push_back(creep.Get());
    }
    if (variants.empty()) {
        throw ContentError(fmt::format("{}: no creep has the id {}", creepDB->ResourcePath(), prefabId));
    }
    // Variants follow the database's order and start over after the last. Stages 1 to 5 give 0 and
    // stages 6 to 10 give 1; with two variants, stage 11 gives 2 % 2, the first again. Before any
    // wave `currentStage` is 0, and the division truncates -1 / 5 to 0.
    return *variants[static_cast<std::size_t>((currentStage - 1) / StagesPerVariant) % variants.size()];
}

UnitCreep& SpawnManager::SpawnUnit(const UnitCreep& prefab, int waveIdx, Path& path, const SubWaveBase& subWave) {
    UnitCreep& creep = Instantiate(prefab, path.GetSpawnPoint(), Quat{});
    if (creep.mobType == MobType::Boss) creep.Owner().SetLocalScale(BossScale);
    if (creep.mobType == MobType::Elite) creep.Owner().SetLocalScale(EliteScale);

    // Multipliers apply to the template's first stats entry, so a template needs at least one.
    const Stats& stats = prefab.statsList.front();
    creep.SetHP(Overridden(subWave, subWave.HP, stats.hp));
    creep.SetSH(Overridden(subWave, subWave.SH, stats.sh));
    creep.SetSpeed(Overridden(subWave, subWave.speed, stats.speed));
    if (subWave.overrideRscGain) creep.SetRscGainOnDestroy(KillReward(subWave, creep.rscGainOnDestroyed));

    creep.Init(waveIdx, path);
    // Shares its counter with SubUnitSpawned, so the two never hand out the same number.
    creep.instanceID = ++totalCreepCount;
    if (UIHealthBar* bar = creep.GetHealthBar()) bar->UpdateBar(true);
    return creep;
}

void SpawnManager::SubUnitSpawned(UnitCreep& creep) {
    if (!instance) return;
    AddActiveUnit(creep);
    creep.instanceID = ++instance->totalCreepCount;
    if (WavePure* wave = instance->FindWave(creep.waveIdx)) {
        // Relies on the creep's `waveIdx` being set already. Counting it makes up for the one that
        // CreepDestroyed takes off at its death, so the parent's wave also waits for its
        // offspring.
        ++wave->activeUnitCount;
        if (wave->IsCleared()) LogWarning("Spawning subwave for cleared wave?");
    }
}
