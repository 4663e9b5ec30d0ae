/*
 * Builds a battle that never settles and measures it: Start fills the ring with creeps and each
 * slot with a tower, then steps past the warm-up. IsStillFought afterwards compares TotalHP over a
 * stretch of frames, so Start has to have run on the same engine first.
 */
#include "units/Crowd.hpp"

#include "board/TowerManager.hpp"
#include "engine/host/Engine.hpp"
#include "engine/scene/Scenes.hpp"
#include "level_flow/BattleTypes.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/databases/UnitDatabases.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"

namespace {

// Below 2^24, so a float at this size still drops by exactly 1 for a hit of 1.
constexpr float CreepHP = 1e7f;
constexpr float ShotsPerSecond = 2;
constexpr int TowerCount = 12;
constexpr int WarmUpFrames = 600; // until the pools have stopped growing

// The creep stands on the side from waypoint side to the next one, share (0 to 1) of the way
// along, and heads for next. The modulo closes the ring: after the last waypoint comes 0.
void AddCreep(Path& ring, int side, float share) {
    const int next = (side + 1) % ring.GetWPCount();
    const Vec3 position = Lerp(ring.GetWP(side).front(), ring.GetWP(next).front(), share);
    UnitCreep& creep = Instantiate(*Creep_DB::GetPrefab(0), position, {});
    creep.SetHP(CreepHP);
    creep.SetSpeed(1);
    creep.Init(0, {.path = ring, .wpIdx = next});
    SpawnManager::AddActiveUnit(creep);
}

} // namespace

void Crowd::Start(Engine& engine, int creepCount) {
    RegisterBattleTypes();
    Scenes::Load("Crowd");
    engine.Step();

    Path& ring = *Scenes::Find<Path>();
    for (int i = 0; i < creepCount; ++i) {
        AddCreep(ring, i % ring.GetWPCount(), static_cast<float>(i) / static_cast<float>(creepCount));
    }
    for (const SelectInfo& slot : TowerManager::SelectInfos()) {
        UnitTower& tower = TowerManager::BuildTower(*Tower_DB::GetPrefab(0), *slot.platform, slot.nodeID);
        Stats& stats = tower.statsList.front();
        stats.cooldown = 1 / ShotsPerSecond;
        stats.damageMin = stats.damageMax = 1; // so that the lost hit points count the hits
        tower.targeting.resetTargetOnAttack = true;
    }
    GameControl::StartGame();
    for (int frame = 0; frame < WarmUpFrames; ++frame) engine.Step();
}

// Steps 5 * 60 = 300 frames, counting 60 to the second, so each tower should land 2 * 5 = 10 hits.
// One hit either way is allowed, as a shot may fall just outside the window.
bool Crowd::IsStillFought(Engine& engine, int creepCount) {
    constexpr int seconds = 5;
    const double hpBefore = TotalHP();
    for (int frame = 0; frame < seconds * 60; ++frame) engine.Step();
    const double hitsPerTower = (hpBefore - TotalHP()) / TowerCount;
    return GameControl::IsGamePlaying() && std::ssize(SpawnManager::GetCreepList()) == creepCount &&
           std::abs(hitsPerTower - ShotsPerSecond * seconds) <= 1;
}

double Crowd::TotalHP() {
    double total = 0;
    for (const Ref<UnitCreep>& creep : SpawnManager::GetCreepList()) total += creep->hp;
    return total;
}
