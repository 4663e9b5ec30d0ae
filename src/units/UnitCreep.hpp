#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "units/Unit.hpp"
#include "units/creeps/PathWalker.hpp"
#include "units/creeps/SubUnitOverride.hpp"

class SoundClip;

// For menus only: what a creep does follows from its flags.
enum class CreepType { Default, Turret, AOE, Support, Spawner };
ENUM_NAMES(CreepType, Default, Turret, AOE, Support, Spawner)

enum class MobType { Normal, Elite, Boss };
ENUM_NAMES(MobType, Normal, Elite, Boss)

// The unit that walks the paths towards the player's base.
class UnitCreep final : public Unit {
public:
    using Reward = std::vector<std::int64_t>;

    UnitType GetUnitType() const override { return UnitType::Creep; }
    UnitCreep* GetCreep() override { return this; }
    bool IsTurret() const override { return isTurret; }
    bool IsAOE() const override { return isAOE; }
    bool IsSupport() const override { return isSupport; }
    bool IsSpawner() const override { return isSpawner; }
    bool IsFlying() const override { return flying; }
    bool CreepIsOnAttackCD() const override { return stopToAttack && stopToAttackCD > 0; }
    float GetCreepSpeedMul() const override { return speedMultiplier; }

    // Puts the creep on the first point of `p`.
    void Init(int waveIndex, Path& p);
    // Lets it go on from a place on the route, from where it stands.
    void Init(int waveIndex, RoutePlace from, bool resetPos = false);
    void Destroyed(bool spawnEffDestroyed = true, bool destroyedByAttack = true) override;

    // A wave's changes to the template, made before `Init`. Zero or less, or no list, means the template's value.
    void SetHP(float value) { Override(StatId::HP, cachedHP, value); }
    void SetSH(float value) { Override(StatId::SH, cachedSH, value); }
    void SetSpeed(float value) { Override(StatId::Speed, cachedSpd, value); }
    void SetRscGainOnDestroy(std::optional<Reward> list);
    void ResetHP() { SetHP(-1); }
    void ResetSH() { SetSH(-1); }
    void ResetSpeed() { SetSpeed(-1); }
    void ResetRscGainOnDestroy() { SetRscGainOnDestroy(std::nullopt); }

    Path* GetPath() const { return walker.Place().path.Get(); }
    float GetPathDist() const override;
    int GetWPIdx() const override { return walker.Place().wpIdx; }
    int GetSubWPIdx() const override { return walker.Place().subWpIdx; }
    // To the point walked to: on the centre line, and in the creep's lane.
    float GetDistToNextWP() const override { return Distance(GetPos(), walker.CurrentPoint()); }
    float GetDistToTargetPos() const override { return Distance(GetPos(), GetTargetPos()); }
    Vec3 GetTargetPos() const { return walker.TargetPos(); }
    Vec3 GetLastTargetPos() const { return walker.LastTargetPos(); }
    // Clockwise from the world's forward axis, 0 to 360.
    float GetMoveAngle() const;
    bool IsReversing() const { return walker.Place().reverse; }
    // It flies, and fliers may cross platforms in a straight line.
    bool EnableBypass() const;

    // The paths call these when a platform's routes change.
    void Reverse() { walker.Reverse(*this); }
    void ForceAltPath() { walker.ForceAltPath(*this); }
    void SetAlternatePath(std::vector<Vec3> list) { walker.SetAlternatePath(std::move(list)); }
    void ResetPathOffset() { walker.ResetPathOffset(*this); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnFixedStep() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Validate() const override;

    bool isTurret = false;
    bool isAOE = false;
    bool isSupport = false;
    bool isSpawner = false;
    bool flying = false;
    bool faceTravelingDir = true;
    bool snapToDir = true;
    bool stopToAttack = false;
    float rotateSpeed = 12;

private:
    float speedMultiplier = 1; // 0 while it stands to attack
    float stopToAttackCD = 0;
    PathWalker walker;

public:
    PathOffsetMode pathOffsetMode = PathOffsetMode::AlignToPath;
    CreepType creepType = CreepType::Default;
    MobType mobType = MobType::Normal;
    int waveIdx = 0;
    int attackLimitPerStop = 3;
    float stopToAttackCooldown = 3;

    // By resource; the first entry is also paid as gold.
    Reward rscGainOnDestroyed;
    float lifeGainedOnDestroyedChance = 0;
    int lifeGainedOnDestroyed = 0;
    int expGainOnDestroyed = 0;
    int lifeLostOnDestination = 1;

    // Spawned once every cooldown by a spawner.
    Ref<UnitCreep> spawnerPrefab;
    int spawnerCount = 1;
    SubUnitOverride spawnerOverride;
    // Spawned at death.
    Ref<UnitCreep> spawnOnDestroyed;
    int sodCount = 1;
    SubUnitOverride sodOverride;

    VisualObject effectSpawn;
    VisualObject effectDestroyed;
    VisualObject effectDestination;
    std::vector<Ref<SoundClip>> soundSpawn;
    std::vector<Ref<SoundClip>> soundDestroyed;

private:
    void InitAnimation() override { animation.Bind(); }
    void CreepAttackCount() override;

    void Override(StatId id, float& cached, float value);
    void Move();
    void ReachDestination();
    void LeavePlay();
    void PayKillReward();

    Routine AimEveryFrame();
    void StepTurret();
    void CreepFunction();
    void BuffNeighbours();
    bool SpawnSubCreeps(const Ref<UnitCreep>& prefab, int count, const SubUnitOverride& shares);

    RoutineHandle aimingEveryFrame;
    int attackLimitPerStopCounter = 0;
    double lastAttackTime = -Infinity;
    float cachedHP = -1;
    float cachedSH = -1;
    float cachedSpd = -1;
    Reward cachedRscOnDestroy;

    FIELDS(UnitCreep, Unit, creepType, mobType, isTurret, isAOE, isSupport, isSpawner, flying, faceTravelingDir,
           snapToDir, rotateSpeed, pathOffsetMode, stopToAttack, attackLimitPerStop, stopToAttackCooldown,
           rscGainOnDestroyed, lifeGainedOnDestroyedChance, lifeGainedOnDestroyed, expGainOnDestroyed,
           lifeLostOnDestination, spawnerPrefab, spawnerCount, spawnerOverride, spawnOnDestroyed, sodCount, sodOverride,
           effectSpawn, effectDestroyed, effectDestination, soundSpawn, soundDestroyed)
};
