/*
 * Carries a creep from its spawn to its death or arrival. Init places it on a route and fills hit
 * points and shield; each fixed step then runs the shared unit step, the walk and the creep's own
 * functions. Destroyed and ReachDestination are the two ends: both go through LeavePlay, report to
 * SpawnManager and give the object back to the pool once the closing animation has had its time.
 * On a looping path, arrival costs lives but sends the creep round again.
 */
#include "units/UnitCreep.hpp"

#include <fmt/core.h>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "foundation/events/EventDispatcher.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/Rsc_DB.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/routing/AStar.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "units/resources/RscManager.hpp"

namespace {

constexpr int BossID = 7;
constexpr float SoundVolume = 0.5f;

void PlayRandomSound(const std::vector<Ref<SoundClip>>& clips) {
    if (clips.empty()) return;
    // The upper bound is left out, so the index stays inside the list.
    const int index = clips.size() == 1 ? 0 : Random::Range(0, static_cast<int>(clips.size()));
    Quillon::Sound::SoundManager::PlayClipOnShot(clips[static_cast<std::size_t>(index)].Get(), SoundVolume);
}

} // namespace

void UnitCreep::OnCreated() {
    Unit::OnCreated();
    // Keeps the template's reward, which SetRscGainOnDestroy falls back on when a wave brings no
    // list.
    cachedRscOnDestroy = RscManager::MatchRscList(rscGainOnDestroyed, 0);
}

void UnitCreep::Validate() const {
    Unit::Validate();
    // PayKillReward reads the first entry of the reward, so there has to be one.
    if (Rsc_DB::GetCount() == 0) throw ContentError("rscGainOnDestroyed would be empty: DB/RscDB has no resource");
    // A creep that does not walk may never come in the units' sight, and then holds its stage open for ever.
    for (std::size_t i = 0; i < statsList.size(); ++i) {
        // Written as a negation so that NaN is refused as well.
        if (!(statsList[i].speed > 0)) {
            throw ContentError(
                fmt::format("statsList[{}].speed is {}: a creep's must be above 0", i, statsList[i].speed));
        }
    }
}

// A routine rather than a frame hook, so that the many creeps without a turret pay nothing for it.
void UnitCreep::OnEnabled() {
    // Enabling again must not start a second loop: Aim would run twice a frame and count aimCD
    // down twice as fast.
    if (isTurret && !aimingEveryFrame.IsRunning()) aimingEveryFrame = StartRoutine(AimEveryFrame());
}

Routine UnitCreep::AimEveryFrame() {
    while (true) {
        co_await NextFrame();
        if (IsRunning()) Aim();
    }
}

// One that has reached the end goes on supporting until it is put away.
void UnitCreep::OnDisabled() {
    if (leftPlay) SupportLinks::Sever(*this);
}

void UnitCreep::OnDestroyed() {
    walker.Leave(*this);
    SupportLinks::Sever(*this);
}

void UnitCreep::Init(int waveIndex, Path& p) {
    Init(waveIndex, {.path = p}, true);
}

void UnitCreep::Init(int waveIndex, RoutePlace from, bool resetPos) {
    if (prefabID == BossID) {
        animation.SetInt("Walk", Random::Range(1, 5));
    } else {
        animation.SetInt("Run", Random::Range(1, 6));
    }
    waveIdx = waveIndex;
    // A creep from the pool still has this set from its last life. Left true, IsGone would turn
    // attacks away and Destroyed would return at once.
    leftPlay = false;
    walker.Begin(*this, std::move(from), resetPos);

    // Full values are read here once, so a wave's SetHP or SetSH made later would not fill these.
    hp = GetFullHP();
    sh = GetFullSH();
    cooldown = GetCooldown();

    effectSpawn.Spawn(GetPos());
    animation.AnimReset();
    animation.AnimPlaySpawn();
    Vorn::OnNewUnit(*this);
    PlayRandomSound(soundSpawn);
}

void UnitCreep::Override(StatId id, float& cached, float value) {
    float& stat = statsList[static_cast<std::size_t>(level)][id];
    // A negative cache means nothing is saved yet. With a template value of 50, a first call with
    // 80 saves 50 and sets 80; a later call with -1 brings back 50. Only the current level's entry
    // changes.
    if (cached < 0) cached = stat;
    stat = value > 0 ? value : cached;
}

void UnitCreep::SetRscGainOnDestroy(std::optional<Reward> list) {
    rscGainOnDestroyed = std::move(list).value_or(cachedRscOnDestroy);
}

void UnitCreep::OnFixedStep() {
    Unit::OnFixedStep();
    // Effect damage in the shared step may have killed the creep, and a dead one must not walk.
    if (IsDestroyed()) return;
    if (!IsStunned()) Move();
    // A creep with none of these functions is done after walking.
    if (!(isTurret || isAOE || isSupport || isSpawner) || IsDestroyed()) return;

    // The rest between attacks runs down during a stun too.
    stopToAttackCD -= Time::FixedStep;
    if (isTurret) StepTurret();
    CreepFunction();
}

void UnitCreep::Move() {
    if (!GetPath()) return;
    if (GameControl::IsGameOver()) return animation.AnimPlayIdle();
    const bool arrived = walker.Move(*this);
    animation.AnimPlayMove(walker.CurrentSpeed());
    if (arrived) ReachDestination();
}

void UnitCreep::ReachDestination() {
    effectDestination.Spawn(GetPos());
    GameControl::LostLife(lifeLostOnDestination);
    if (GetPath()->loop) {
        walker.Loop(*this);
        // A looping creep stays in play and returns before CreepDestroyed, so the wave's flag is
        // cleared here.
        return SpawnManager::ClearCleanWaveFlag(waveIdx);
    }

    // Comes before the animation, so that nothing can hurt the creep while its object waits to be
    // put away.
    LeavePlay();
    animation.AnimPlayMove(0);
    const float seconds = animation.AnimPlayDestination();
    SpawnManager::CreepDestroyed(*this, true);
    ObjectPoolManager::Unspawn(Owner(), seconds);
}

void UnitCreep::Destroyed(bool spawnEffDestroyed, bool /*destroyedByAttack*/) {
    // Lets a creep end only once: a second call pays no second reward, and one that has arrived
    // can no longer be killed.
    if (leftPlay) return;
    // Callers may destroy a creep that still has hit points; IsDestroyed has to hold from here on.
    hp = 0;
    if (spawnEffDestroyed) effectDestroyed.Spawn(GetPos());
    // Runs before LeavePlay, while the walker has not yet left the route.
    SpawnSubCreeps(spawnOnDestroyed, sodCount, sodOverride);
    targeting.ClearTarget();
    SupportLinks::Sever(*this);
    LeavePlay();
    PayKillReward();

    const float seconds = animation.AnimPlayRandomDeath();
    Utils::Events::EventDispatcher::Push(EventId::CreepDies);
    PlayRandomSound(soundDestroyed);
    SpawnManager::CreepDestroyed(*this, false);
    ObjectPoolManager::Unspawn(Owner(), seconds);
}

void UnitCreep::LeavePlay() {
    leftPlay = true;
    walker.Leave(*this);
    ClearAllEffect();
}

void UnitCreep::PayKillReward() {
    // A chance of 0 never pays, because the comparison is strict; 0.25 pays about one time in
    // four.
    if (Random::Value() < lifeGainedOnDestroyedChance) GameControl::GainLife(lifeGainedOnDestroyed);
    RscManager::GainRsc(rscGainOnDestroyed, GainType::CreepKilled);

    // The first entry counts twice: GainRsc has just paid it as a resource, and it is also added
    // to the player's gold.
    const std::int64_t gold = rscGainOnDestroyed.at(0);
    PlayerDataPrefabs::SET_CURRENT_GOLD(PlayerDataPrefabs::CURRENT_GOLD() + gold);
    Tracking().EventResourceChange("kill_mob", "gold", gold, true);
}

float UnitCreep::GetPathDist() const {
    const Path* path = GetPath();
    return path ? path->GetDistanceToEnd() : 0;
}

float UnitCreep::GetMoveAngle() const {
    const Vec3 way = GetTargetPos() - GetLastTargetPos();
    // With x first, 0 points along +z and 90 along +x. A way along -x gives -90, which becomes
    // 270.
    const float degrees = std::atan2(way.x, way.z) * RadToDeg;
    return degrees < 0 ? degrees + 360 : degrees;
}

bool UnitCreep::EnableBypass() const {
    return flying && AStar::EnableFlyingBypass();
}
