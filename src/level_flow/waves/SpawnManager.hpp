#pragma once

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/core/Signal.hpp"
#include "engine/scene/Component.hpp"
#include "level_flow/RefList.hpp"
#include "level_flow/waves/SpawnGenerator.hpp"

class Creep_DB;
class Unit;
enum class TargetGroup;

enum class SpawnCDType { Spawned, Cleared, None };
ENUM_NAMES(SpawnCDType, Spawned, Cleared, None)

// Runs the stored stage's wave, keeps the live creeps and decides how the stage ends: won with the last creep's
// death, lost with the first creep through. Without a spawner the static operations do nothing.
class SpawnManager final : public Component {
public:
    static inline auto& instance = ProcessWide<Ref<SpawnManager>>();
    static SpawnManager* Instance() { return instance.Get(); }

    static void Init();
    void ReadyToSpawn();
    // Starts the stored stage's wave, unless one is under way or the battle is over.
    static void Spawn();
    // Spawns after `duration` seconds, unless the battle has started by then.
    void StartSpawn(float duration);
    // Runs a wave of the older form as the stage with its index. That stage's own sub-waves stay as they are. A wave
    // whose index is no stage's (-1 by default) spawns beside the one under way, and its creeps decide no stage.
    void SpawnWave(const Wave& wave);
    // The variant of that kind of creep for the stage being fought. They change every five stages.
    UnitCreep& GetCreepBaseOnIDAndCurrentLevel(int prefabId);

    // A creep died, or left by the end of a path that does not loop.
    static void CreepDestroyed(UnitCreep& creep, bool reachDest);
    // A creep spawned by another joins its parent's wave.
    static void SubUnitSpawned(UnitCreep& creep);
    static void ClearCleanWaveFlag(int waveIdx);

    static void AddActiveUnit(Unit& unit);
    static void RemoveActiveUnit(Unit& unit);
    void DestroyAllUnit();
    // Both in spawning order. Copy one before a walk that may kill or spawn. An entry is null only for a unit that was
    // destroyed from outside the battle.
    static const std::vector<Ref<Unit>>& GetActiveUnitList();
    static const std::vector<Ref<UnitCreep>>& GetCreepList();
    // The live units of the group that are nearer than `range` plus their own radius, in spawning order. The first
    // form refills `found`, so that a caller who keeps it allocates nothing.
    static void GetUnitsWithinRange(Vec3 position, float range, TargetGroup group, std::vector<Unit*>& found);
    static std::vector<Unit*> GetUnitsWithinRange(Vec3 position, float range, TargetGroup group);
    static std::vector<Unit*> GetUnitsWithinRange(const Unit& source, float range, TargetGroup group);

    static bool IsEndlessMode() { return instance && instance->endlessMode; }
    static int GetTotalWaveCount() { return instance ? static_cast<int>(instance->newWaveList.size()) : 0; }
    static int GetCurrentWaveIndex() { return instance ? instance->currentWaveIdx : 0; }
    static bool OnFinalWave() { return GetCurrentWaveIndex() >= GetTotalWaveCount() - 1; }
    static bool IsBetweenWaves();
    int GetListIndexFromWaveIndex(int waveIdx) const;
    // Null when the list has no wave with that index.
    WavePure* FindWave(int waveIdx);

    // The count-down that the framework's HUD shows.
    static float GetTimeToNextWave() { return instance ? instance->timeToNextWave : 0; }
    static float GetTimeToNextWaveRatio();
    void SetTimeToNextWave(float seconds) { timeToNextWaveFull = timeToNextWave = seconds; }
    void StartSpawnCountDown(float duration);

    void UpdateGeneratorUnitList() { generator.UpdateUnitList(); }

    void OnCreated() override;
    void OnFirstFrame() override;
    void Validate() const override;

    // Raised with the wave's index as it starts.
    Signal<int> onWaveSpawned;

    bool endlessMode = false;
    SpawnCDType spawnCDType = SpawnCDType::Spawned;
    std::vector<Wave> waveList;
    std::vector<WavePure> newWaveList; // one per stage
    Ref<Creep_DB> creepDB;
    SpawnGenerator generator;

private:
    WavePure& WaveAt(int waveIdx);
    void ShowWaveOnHud();

    Routine SpawnNextWave();
    void StartWave(WavePure& design, const Wave* older = nullptr);
    Routine SpawnSubWave(int waveIdx, std::size_t subWaveIdx, SubWavePure subWave, Ref<UnitCreep> prefab);
    Routine FinishSpawning(int waveIdx);
    void StopSpawning();
    UnitCreep& SpawnUnit(const UnitCreep& prefab, int waveIdx, Path& path, const SubWaveBase& subWave);

    void LoseStage(WavePure& wave);
    void WinStageIfClear(WavePure& wave);
    void GoToNextWave();

    std::vector<Ref<Path>> pathList;
    RefList<Unit> activeUnitList;
    RefList<UnitCreep> creepList;
    std::vector<RoutineHandle> spawningRoutines;
    int currentWaveIdx = -1;
    int currentStage = 0;
    int totalCreepCount = 0;
    int subSpawning = 0; // sub-waves not yet done
    bool readyToSpawn = true;
    bool spawning = false;
    float timeToNextWaveFull = 0;
    float timeToNextWave = 0;

    FIELDS(SpawnManager, Component, endlessMode, spawnCDType, waveList, newWaveList, creepDB, generator)
};
