// Set-up, the wave list and the live creeps. SpawnManagerWaves.cpp starts a wave, SpawnManagerOutcome.cpp ends it.
#include "level_flow/waves/SpawnManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "foundation/GameUtils.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/UnitDatabases.hpp"
#include "level_flow/paths/Path.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "units/UnitCreep.hpp"
#include "units/combat/RangeSearch.hpp"

namespace {

// A missing database fails in the same way as a missing creep. `place` opens the message, so that
// the faulty entry can be found in the content.
void RequireKind(const Creep_DB* db, int prefabId, std::string_view place) {
    const auto isOfKind = [&](const Ref<UnitCreep>& creep) { return creep && creep->prefabID == prefabId; };
    if (db && std::ranges::any_of(db->creepList, isOfKind)) return;
    throw ContentError(fmt::format("{}: creepDB has no creep with the id {}", place, prefabId));
}

void RequireReward(const SubWaveBase& subWave, std::string_view place) {
    if (subWave.overrideRscGain && subWave.rscGain.empty()) {
        throw ContentError(fmt::format("{}: the kill reward is empty", place));
    }
}

// A template because the two lists hold different wave types. The place it passes on reads like
// "newWaveList[2].subWaveList[0]".
template <class AnyWave, class Check>
void CheckSubWaves(const std::vector<AnyWave>& waves, std::string_view listName, Check check) {
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
        for (std::size_t i = 0; i < waves[wave].subWaveList.size(); ++i) {
            check(waves[wave].subWaveList[i], fmt::format("{}[{}].subWaveList[{}]", listName, wave, i));
        }
    }
}

} // namespace

void SpawnManager::Validate() const {
    CheckSubWaves(waveList, "waveList", RequireReward);
    CheckSubWaves(newWaveList, "newWaveList", [&](const SubWavePure& subWave, std::string_view place) {
        // An unassigned sub-wave passes here, since StartWave skips it with a warning.
        if (subWave.prefabId != SubWavePure::Unassigned) RequireKind(creepDB.Get(), subWave.prefabId, place);
        RequireReward(subWave, place);
    });

    for (std::size_t i = 0; i < generator.genItemList.size(); ++i) {
        const Ref<UnitCreep>& prefab = generator.genItemList[i].prefab;
        if (prefab) RequireKind(creepDB.Get(), prefab->prefabID, fmt::format("generator.genItemList[{}]", i));
    }
    if (endlessMode && !creepDB) throw ContentError("endlessMode needs a creepDB");
}

void SpawnManager::OnCreated() {
    // The first spawner keeps the role. A second one stays in the scene, but OnFirstFrame returns
    // early for it.
    if (instance && instance != this) {
        LogInfo("Error, there are multiple instance of SpawnManager in the scene");
        return;
    }
    instance = this;
}

// Looks the spawner up itself if OnCreated has not registered one yet. Each listed wave gets its
// position as its index, which is what lets stage 3 find its wave under index 2. The paths
// gathered here serve sub-waves that name none.
void SpawnManager::Init() {
    if (!instance) instance = Scenes::Find<SpawnManager>();
    if (!instance) return;
    instance->pathList = Path::GetAllStartingPath();
    int index = 0;
    for (WavePure& wave : instance->newWaveList) wave.waveIdx = index++;
}

void SpawnManager::OnFirstFrame() {
    if (instance != this) return;
    // Stages count from 1, wave indices from 0.
    currentWaveIdx = PlayerDataPrefabs::CURRENT_STAGE() - 1;
    ShowWaveOnHud();
}

void SpawnManager::ShowWaveOnHud() {
    const WavePure* wave = FindWave(currentWaveIdx);
    BattleScreens::Current().UpdateWave(currentWaveIdx, wave ? wave->TotalCreepsInWave() : 0);
}

// The pointer leads into `newWaveList` and is void once that list grows. Look the wave up again
// after a wait or a push.
WavePure* SpawnManager::FindWave(int waveIdx) {
    const auto found = std::ranges::find(newWaveList, waveIdx, &WavePure::waveIdx);
    return found == newWaveList.end() ? nullptr : &*found;
}

// Without endless mode the index is the position, as Init numbered it. Endless mode appends
// generated waves, so there the entry is searched for; an index that is not listed answers 0.
int SpawnManager::GetListIndexFromWaveIndex(int waveIdx) const {
    if (!endlessMode) return waveIdx;
    const auto found = std::ranges::find(newWaveList, waveIdx, &WavePure::waveIdx);
    return found == newWaveList.end() ? 0 : static_cast<int>(found - newWaveList.begin());
}

// Unlike FindWave this throws when the position lies outside the list, so use it where the wave is
// known to exist.
WavePure& SpawnManager::WaveAt(int waveIdx) {
    return newWaveList.at(static_cast<std::size_t>(GetListIndexFromWaveIndex(waveIdx)));
}

bool SpawnManager::IsBetweenWaves() {
    return instance && !instance->spawning && instance->spawnCDType == SpawnCDType::None && GetActiveUnitList().empty();
}

float SpawnManager::GetTimeToNextWaveRatio() {
    // The full time is zero until a count-down is set, hence the guard on the division.
    return instance && instance->timeToNextWaveFull != 0 ? instance->timeToNextWave / instance->timeToNextWaveFull : 0;
}

void SpawnManager::StartSpawnCountDown(float duration) {
    SetTimeToNextWave(duration);
    Vorn::OnSpawnCountDown();
}

void SpawnManager::AddActiveUnit(Unit& unit) {
    if (!instance) return;
    // Both lists change together here and in RemoveActiveUnit, which keeps them in the same
    // spawning order.
    instance->activeUnitList.Add(unit);
    instance->creepList.Add(unit.GetCreep());
    // Called after the unit is added, so the size already includes it; the board's slots come on
    // top.
    RangeSearch::MakeRoomFor(GetActiveUnitList().size() + GameUtils::BOARD_SLOT_COUNT);
}

void SpawnManager::RemoveActiveUnit(Unit& unit) {
    if (!instance) return;
    instance->activeUnitList.Remove(unit);
    instance->creepList.Remove(unit.GetCreep());
}

// Empties the lists directly instead of going through CreepDestroyed, so this function itself
// neither lowers a wave's count nor decides a stage.
void SpawnManager::DestroyAllUnit() {
    for (const Ref<Unit>& unit : activeUnitList.Items()) {
        if (unit) Destroy(unit->Owner());
    }
    activeUnitList.Clear();
    creepList.Clear();
}

const std::vector<Ref<Unit>>& SpawnManager::GetActiveUnitList() {
    // Lets callers hold a reference even when there is no spawner.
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
        // For any group but All, a unit's flying state must match whether the group is Air, so
        // ground units are those that do not fly.
        if (!unit || (group != TargetGroup::All && unit->IsFlying() != (group == TargetGroup::Air))) continue;
        // With a radius of 0.5 and a range of 3, a unit 3.4 away is found and one exactly 3.5 away
        // is not.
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
