// What a creep can do besides walking: stop to shoot, pulse, support and spawn.
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "units/UnitCreep.hpp"
#include "units/combat/RangeSearch.hpp"
#include "units/widgets/UIHealthBar.hpp"

namespace {

// Counted from lastAttackTime: an attack at 10.0 holds the creep until 10.5, even when its target
// is gone.
constexpr double StandAfterAttackSeconds = 0.5;
// How far ahead of or behind its parent a creep is spawned.
constexpr float SpawnScatter = 0.5f;

} // namespace

void UnitCreep::StepTurret() {
    const bool attacking = HasTarget() && !CreepIsOnAttackCD();
    const bool stands = stopToAttack && (attacking || Time::Now() - lastAttackTime < StandAfterAttackSeconds);
    speedMultiplier = stands ? 0 : 1;
    if (!stands && !HasTarget()) aiming.ReturnToRest(*this);
}

// With a limit of 3, two attacks only count; the third drops the target, zeroes the counter and
// starts the stop cooldown. A limit below 1 never ends a stop here.
void UnitCreep::CreepAttackCount() {
    lastAttackTime = Time::Now();
    if (++attackLimitPerStopCounter < attackLimitPerStop || attackLimitPerStop < 1) return;
    targeting.ClearTarget();
    attackLimitPerStopCounter = 0;
    stopToAttackCD = stopToAttackCooldown;
}

// The functions share one cooldown, which the last of them to run sets.
void UnitCreep::CreepFunction() {
    if (!GameControl::HasGameStarted() || IsStunned() || cooldown > 0) return;
    // A pulse that answers false waits RetrySeconds instead of the full cooldown.
    if (isAOE) cooldown = Pulse() ? GetCooldown() : RetrySeconds;
    if (isSupport) {
        BuffNeighbours();
        cooldown = RetrySeconds;
    }
    // A failed spawn leaves the cooldown as it is, so a creep that only spawns tries again on the
    // next call.
    if (isSpawner && SpawnSubCreeps(spawnerPrefab, spawnerCount, spawnerOverride)) cooldown = GetCooldown();
}

void UnitCreep::BuffNeighbours() {
    const float range = Resolve(StatId::AttackRange_Support);
    // A buff is kept as far out as it is given, which includes the target's radius.
    const auto hasLeft = [&](const Ref<Unit>& target) {
        // With a range of 3 and a radius of 0.5, the buff is kept until the distance reaches 3.5.
        // Empty references are passed over, as they have no position to measure.
        return target && Distance(GetPos(), target->GetPos()) >= range + target->unitRadius;
    };
    // Searches from the start after each removal, since Unbuff may change the list under the
    // iterator.
    for (auto left = std::ranges::find_if(support.Targets(), hasLeft); left != support.Targets().end();
         left = std::ranges::find_if(support.Targets(), hasLeft)) {
        SupportLinks::Unbuff(*this, **left);
    }

    for (Unit* neighbour : RangeSearch::Creeps(*this, range)) {
        if (!neighbour->IsSupport() && !support.Buffs(*neighbour)) SupportLinks::Buff(*this, *neighbour);
    }
}

bool UnitCreep::SpawnSubCreeps(const Ref<UnitCreep>& prefab, int count, const SubUnitOverride& shares) {
    if (!prefab || count < 1 || !GetPath()) return false;
    // The scatter lies along the line to the next point, so children appear on the parent's track.
    const Vec3 ahead = Normalized(walker.CurrentPoint() - GetPos());
    for (int i = 0; i < count; ++i) {
        const Vec3 position = GetPos() + ahead * Random::Range(-SpawnScatter, SpawnScatter);
        UnitCreep& child = *ObjectPoolManager::Spawn(prefab->Owner(), position, Owner().Rotation())->Get<UnitCreep>();
        child.SetHP(shares.GetHP(*this));
        child.SetSH(shares.GetSH(*this));
        child.SetSpeed(shares.GetSpd(*this));
        child.SetRscGainOnDestroy(shares.GetRsc(*this));
        // The child takes over the parent's place on the route and walks on from there.
        child.Init(waveIdx, walker.Place());
        if (UIHealthBar* bar = child.GetHealthBar()) bar->UpdateBar(true);
        SpawnManager::SubUnitSpawned(child);
    }
    return true;
}
