// Set-up, the wave list and the live creeps. SpawnManagerWaves.cpp starts a wave, SpawnManagerOutcome.cpp ends it.
#include "level_flow/waves/SpawnManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/UnitDatabases.hpp"
#include "level_flow/paths/Path.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "units/UnitCreep.hpp"

namespace {
bool HasKind(const Creep_DB& db, int prefabId) {
    return std::ranges::any_of(db.creepList, [&](const auto& creep) { return creep && creep->prefabID == prefabId; });
}
} // namespace

void SpawnManager::Validate() const {
    for (std::size_t wave = 0; wave < newWaveList.size(); ++wave) {
        const std::vector<SubWavePure>& subWaves = newWaveList[wave].subWaveList;
        for (std::size_t i = 0; i < subWaves.size(); ++i) {
            const auto fail = [&](std::string_view fault) {
                throw ContentError(fmt::format("newWaveList[{}].subWaveList[{}]: {}", wave, i, fault));
            };
            const int id = subWaves[i].prefabId;
            if (id != SubWavePure::Unassigned && !(creepDB && HasKind(*creepDB, id))) {
                fail(fmt::format("creepDB has no creep with the id {}", id));
            }
            if (subWaves[i].overrideRscGain && subWaves[i].rscGain.empty()) fail("the kill reward is empty");
        }
    }
}

void SpawnManager::OnCreated() {
    if (instance && instance != this) {
        LogInfo("Error, there are multiple instance of SpawnManager in the scene");
        return;
    }
    instance = this;
}

void SpawnManager::Init() {
    if (!instance) instance = Scenes::Find<SpawnManager>();
    if (!instance) return;
    instance->pathList = Path::GetAllStartingPath();
    int index = 0;
    for (WavePure& wave : instance->newWaveList) wave.waveIdx = index++;
}

void SpawnManager::OnFirstFrame() {
    if (instance != this) return;
    currentWaveIdx = PlayerDataPrefabs::CURRENT_STAGE() - 1;
    ShowWaveOnHud();
}

void SpawnManager::ShowWaveOnHud() {
    const WavePure* wave = FindWave(currentWaveIdx);
    BattleScreens::Current().UpdateWave(currentWaveIdx, wave ? wave->TotalCreepsInWave() : 0);
}

WavePure* SpawnManager::FindWave(int waveIdx) {
    const auto found = std::ranges::find(newWaveList, waveIdx, &WavePure::waveIdx);
    return found == newWaveList.end() ? nullptr : &*found;
}

int SpawnManager::GetListIndexFromWaveIndex(int waveIdx) const {
    if (!endlessMode) return waveIdx;
    const auto found = std::ranges::find(newWaveList, waveIdx, &WavePure::waveIdx);
    return found == newWaveList.end() ? 0 : static_cast<int>(found - newWaveList.begin());
}

WavePure& SpawnManager::WaveAt(int waveIdx) {
    return newWaveList.at(static_cast<std::size_t>(GetListIndexFromWaveIndex(waveIdx)));
}

bool SpawnManager::IsBetweenWaves() {
    return instance && !instance->spawning && instance->spawnCDType == SpawnCDType::None && GetActiveUnitList().empty();
}

float SpawnManager::GetTimeToNextWaveRatio() {
    return instance && instance->timeToNextWaveFull != 0 ? instance->timeToNextWave / instance->timeToNextWaveFull : 0;
}

void SpawnManager::StartSpawnCountDown(float duration) {
    SetTimeToNextWave(duration);
    Vorn::OnSpawnCountDown();
}

void SpawnManager::AddActiveUnit(Unit& unit) {
    if (!instance) return;
    instance->activeUnitList.Add(unit);
    instance->creepList.Add(unit.GetCreep());
}

void SpawnManager::RemoveActiveUnit(Unit& unit) {
    if (!instance) return;
    instance->activeUnitList.Remove(unit);
    instance->creepList.Remove(unit.GetCreep());
}

void SpawnManager::DestroyAllUnit() {
    for (const Ref<Unit>& unit : activeUnitList.Items()) {
        if (unit) Destroy(unit->Owner());
    }
    activeUnitList.Clear();
    creepList.Clear();
}

const std::vector<Ref<Unit>>& SpawnManager::GetActiveUnitList() {
    static const std::vector<Ref<Unit>> none;
    return instance ? instance->activeUnitList.Items() : none;
}

const std::vector<Ref<UnitCreep>>& SpawnManager::GetCreepList() {
    static const std::vector<Ref<UnitCreep>> none;
    return instance ? instance->creepList.Items() : none;
}

void SpawnManager::GetUnitsWithinRange(Vec3 position, float range, TargetGroup group, std::vector<Unit*>& found) {
    found.clear();
    for (const Ref<Unit>& entry : GetActiveUnitList()) {
        Unit* unit = entry.Get();
        if (!unit || (group != TargetGroup::All && unit->IsFlying() != (group == TargetGroup::Air))) continue;
        if (Distance(position, unit->Owner().Position()) < unit->unitRadius + range) found.push_back(unit);
    }
}

std::vector<Unit*> SpawnManager::GetUnitsWithinRange(Vec3 position, float range, TargetGroup group) {
    std::vector<Unit*> found;
    GetUnitsWithinRange(position, range, group, found);
    return found;
}

std::vector<Unit*> SpawnManager::GetUnitsWithinRange(const Unit& source, float range, TargetGroup group) {
    return GetUnitsWithinRange(source.Owner().Position(), range, group);
}
