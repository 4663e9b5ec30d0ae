// What a tower can do besides shooting: produce, pulse, trigger as a mine and support.
#include "board/TowerManager.hpp"
#include "engine/core/Log.hpp"
#include "level_flow/GameControl.hpp"
#include "units/UnitTower.hpp"
#include "units/combat/AttackInfo.hpp"
#include "units/combat/RangeSearch.hpp"
#include "units/resources/RscManager.hpp"

namespace {

// As a share of the grid size: with cells 2 wide, a mine reaches 0.5.
constexpr float MineReachInCells = 0.25f;

// Support towers never receive support, which also keeps a tower from supporting itself. The range
// is the supporter's resolved one, and a tower exactly at its edge is outside.
bool Supports(const UnitTower& supporter, const UnitTower& tower) {
    return !tower.isSupport &&
           Distance(supporter.GetPos(), tower.GetPos()) < supporter.Resolve(StatId::AttackRange_Support);
}

} // namespace

// Each function has its own cooldown, so one tower may perform several in the same step. The mine
// comes last because triggering it can destroy the tower.
void UnitTower::RunFunctions() {
    if (!GameControl::HasGameStarted() || InConstruction() || IsStunned() || IsGone()) return;
    if (isResource && cooldownRsc <= 0) GainResources();
    if (isAOE && cooldownAOE <= 0) PulseArea();
    if (isMine && cooldownMine <= 0) TriggerMine();
}

void UnitTower::GainResources() {
    StartRoutine(FireMiscEffect(shootEffObj_Resource));
    RscManager::GainRsc(GetRscGain(), GainType::RscTower);
    cooldownRsc = Resolve(StatId::CD_Rsc);
}

void UnitTower::PulseArea() {
    // The short wait is set first and replaced by the full cooldown only after a successful pulse.
    // A pulse that fails is thus tried again after `RetrySeconds` instead of on every step.
    cooldownAOE = RetrySeconds;
    if (!Pulse()) return;
    StartRoutine(FireMiscEffect(shootEffObj_AOE));
    cooldownAOE = Resolve(StatId::CD_AOE);
}

void UnitTower::TriggerMine() {
    // Waits as in `PulseArea`: an empty search costs only the short retry time, and the full
    // cooldown starts once a creep has been hit.
    cooldownMine = RetrySeconds;
    const std::vector<Unit*>& creeps = RangeSearch::Foes(*this, TowerManager::GetGridSize() * MineReachInCells);
    if (creeps.empty()) return;

    Unit& first = *creeps.front();
    StartRoutine(FireMiscEffect(shootEffObj_Mine));
    // Only the first creep found is attacked directly, even when several are in reach.
    first.ApplyAttack(AttackInfo(*this, first, AttackType::Mine, true));
    cooldownMine = Resolve(StatId::CD_Mine);
    if (destroyOnTrigger) Destroyed(true, false);
}

// Taken by value because the routine outlives the call and needs its own copy after each wait.
// With three shoot points and a spacing of 0.1, the visuals appear at 0, 0.1 and 0.2 seconds.
Routine UnitTower::FireMiscEffect(VisualObject visual) {
    if (!visual.obj) co_return;
    for (std::size_t i = 0; i < weapon.shootPoint.size(); ++i) {
        if (i > 0) co_await Seconds(weapon.shootPointSpacing);
        visual.Spawn(weapon.shootPoint[i]->Position());
    }
}

// Links are checked both ways, since the new tower may support those already standing and they may
// support it. The distance test runs only here, when a tower is added.
void UnitTower::NewTower(UnitTower& tower) {
    for (const Ref<UnitTower>& other : TowerManager::GetActiveTowerList()) {
        if (!other) continue;
        if (tower.isSupport && Supports(tower, *other)) tower.SupportBuffTower(*other);
        if (other->isSupport && Supports(*other, tower)) other->SupportBuffTower(tower);
    }
}

// Ends both the support that the tower gives and the support that it receives.
void UnitTower::RemoveTower(UnitTower& tower) {
    SupportLinks::Sever(tower);
}

void UnitTower::SupportBuffTower(UnitTower& tower) {
    // Logs and leaves the links untouched.
    if (!isSupport) return LogInfo("calling non support tower to buff?");
    SupportLinks::Buff(*this, tower);
}

void UnitTower::SupportUnbuffTower(UnitTower& tower) {
    if (!isSupport) return LogInfo("calling non support tower to unbuff?");
    SupportLinks::Unbuff(*this, tower);
}
