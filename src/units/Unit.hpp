#pragma once

#include <string>
#include <vector>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/SceneObject.hpp"
#include "units/TargetGroup.hpp"
#include "units/UnitAnimation.hpp"
#include "units/combat/Aiming.hpp"
#include "units/combat/Targeting.hpp"
#include "units/combat/Weapon.hpp"
#include "units/stats/ActiveEffects.hpp"
#include "units/stats/SupportLinks.hpp"

class Sprite;
class UIHealthBar;
class UnitCreep;
class UnitTower;
struct AttackInfo;

enum class UnitType { Tower, Creep };

// What towers and creeps have in common: stats by level, hit points and shield, effects and the turret's attack loop.
class Unit : public Component {
public:
    static inline float& GlobalSpeedMul = ProcessWide(1.f);

    virtual UnitType GetUnitType() const { return UnitType::Tower; }
    bool IsTower() const { return GetUnitType() == UnitType::Tower; }
    bool IsCreep() const { return GetUnitType() == UnitType::Creep; }
    virtual UnitTower* GetTower() { return nullptr; }
    virtual UnitCreep* GetCreep() { return nullptr; }

    virtual bool IsTurret() const { return false; }
    virtual bool IsAOE() const { return false; }
    virtual bool IsSupport() const { return false; }
    virtual bool IsResource() const { return false; }
    virtual bool IsMine() const { return false; }
    virtual bool IsSpawner() const { return false; }
    virtual bool IsFlying() const { return false; }
    virtual bool IsPreview() const { return false; }
    virtual bool InConstruction() const { return false; }
    virtual TargetGroup GetTargetGroup() const { return TargetGroup::All; }

    // How far a creep has come.
    virtual float GetPathDist() const { return 0; }
    virtual int GetWPIdx() const { return 0; }
    virtual int GetSubWPIdx() const { return 0; }
    virtual float GetDistToNextWP() const { return 0; }
    virtual float GetDistToTargetPos() const { return 0; }
    // A creep that stops to attack rests after a few attacks.
    virtual bool CreepIsOnAttackCD() const { return false; }
    virtual float GetCreepSpeedMul() const { return 1; }

    Vec3 GetPos() const { return Owner().Position(); }
    float GetRadius() const { return unitRadius; }
    // Where shots aim.
    Vec3 GetTargetPoint() const { return targetPoint ? targetPoint->Position() : GetPos(); }

    bool IsDestroyed() const { return hp <= 0 || !Owner().IsActive(); }
    // Destroyed, removed or through the end of its path: nothing aims at it or hurts it any more.
    bool IsGone() const { return leftPlay || IsDestroyed(); }
    bool IsStunned() const { return effects.Stuns(); }
    float GetHP() const { return hp; }
    float GetSH() const { return sh; }
    // 0 when the full value is not positive.
    float GetHPRatio() const;
    float GetSHRatio() const;

    const Stats& BaseStats() const { return statsList[static_cast<std::size_t>(level)]; }
    // Base value plus modifiers, times multipliers. Effects and perks change at any time, so nothing is cached.
    float Resolve(StatId id) const;
    float GetFullHP() const { return Resolve(StatId::HP); }
    float GetFullSH() const { return Resolve(StatId::SH); }
    float GetAttackRange() const { return Resolve(StatId::AttackRange); }
    float GetCooldown() const { return Resolve(StatId::CD); }
    float GetSpeed() const { return Resolve(StatId::Speed) * GetCreepSpeedMul() * GlobalSpeedMul; }
    float GetDodge() const { return std::max(Resolve(StatId::Dodge), 0.f); }
    float GetDmgReduction() const { return Clamp01(Resolve(StatId::DmgReduc)); }
    float GetCritReduction() const { return std::max(Resolve(StatId::CritReduc), 0.f); }
    bool GetImmunedToCrit() const { return BaseStats().critReduc == Infinity; }
    float GetEffSHRate() const { return effects.Modifier(StatId::SHRate) * effects.Multiplier(StatId::SHRate); }
    float GetEffHPRate() const { return effects.Modifier(StatId::HPRate) * effects.Multiplier(StatId::HPRate); }
    int GetArmorType() const { return BaseStats().armorType; }
    int GetDamageType() const { return BaseStats().damageType; }
    std::vector<float> GetRscGain() const;
    // New copies, marked as coming from this unit.
    std::vector<Effect> GetEffectOnHit(AttackType type = AttackType::Turret) const;
    std::string GetStatsDescription() const;

    Unit* GetTarget() const { return targeting.GetTarget(); }
    bool HasTarget() const { return GetTarget() != nullptr; }
    float GetDetectionRange(const Unit& tgt) const { return GetAttackRange() + tgt.unitRadius; }
    // Towers and creeps never block the line of sight.
    bool CheckTargetLOS(const Unit& tgt) const;
    Aiming::Goal GetAimGoal(const Unit& tgt) const;

    void ApplyAttack(AttackInfo aInfo);
    void ApplyEffect(Effect effect);
    void ClearAllEffect() { effects.Clear(*this); }
    virtual void Destroyed(bool /*spawnEffDestroyed*/ = true, bool /*destroyedByAttack*/ = true) {}

    // The one that is set, or else the first among the children; null when there is none.
    UIHealthBar* GetHealthBar();
    bool HasHealthBar() const { return static_cast<bool>(healthBar); }

    void OnCreated() override;
    void OnFixedStep() override;
    void Validate() const override;

    // What every fixed step reads comes first, to share cache lines.
    float hp = 10;
    float sh = 0;
    float unitRadius = 0.25f; // added to ranges measured to this unit
    int prefabID = -1;
    int level = 0; // index into `statsList`
    bool canBeAttacked = true;
    bool canBeTargeted = true;
    std::vector<Stats> statsList{1};

protected:
    // How soon a function that found nobody in range looks again.
    static constexpr float RetrySeconds = 0.1f;

    virtual void InitAnimation();
    virtual float AnimPlayAttack() { return animation.AnimPlayAttack(); }
    virtual void AnimPlayIdle() { animation.AnimPlayIdle(); }
    virtual void CreepAttackCount() {}

    // Towers are aimed by their batch; any other turret calls this every frame.
    void Aim();
    // An area attack on every foe in its range; false when there is none.
    bool Pulse();

    // Seconds left of each.
    float shStagger = 0;
    float cooldown = 0;
    float cooldownAOE = 0;
    float cooldownMine = 0;
    float cooldownRsc = 0;
    float aimCD = 0;
    bool leftPlay = false;

public:
    ActiveEffects effects;
    SupportLinks support;
    Targeting targeting;
    Aiming aiming;
    Weapon weapon;
    UnitAnimation animation;

    int instanceID = -1;
    std::string unitName;
    std::string desp = "unit description";
    Ref<Sprite> icon;
    Ref<SceneObject> targetPoint;
    Ref<UIHealthBar> healthBar;
    std::vector<int> effectImmunityList;

private:
    void StepShieldAndHealth();
    void CountCooldownsDown();
    void Attack();
    Routine Shoot(AttackInfo aInfo);
    void Splash(const AttackInfo& aInfo);
    void TakeHit(float damage);
    // Answers the damage that the shield could not take.
    float AbsorbWithShield(float damage);

    bool hasInit = false;

    FIELDS(Unit, Component, prefabID, instanceID, unitName, icon, desp, canBeAttacked, canBeTargeted, unitRadius,
           targetPoint, level, statsList, effectImmunityList, targeting, aiming, weapon, animation, healthBar)
};
