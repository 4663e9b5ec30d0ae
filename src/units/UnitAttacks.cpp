// How a unit attacks, and how it takes an attack.
#include <fmt/core.h>

#include "engine/core/Time.hpp"
#include "engine/physics/Physics.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "units/Unit.hpp"
#include "units/combat/RangeSearch.hpp"
#include "units/combat/ShootObject.hpp"
#include "units/widgets/UIHealthBar.hpp"

bool Unit::CheckTargetLOS(const Unit& tgt) const {
    constexpr LayerMask scenery = ~MaskOf(Vorn::GetLayerTower(), Vorn::GetLayerCreep());
    // The mask leaves out the tower and creep layers, so any hit on the line is an obstacle.
    return !Physics::CastLine(GetTargetPoint(), tgt.GetTargetPoint(), scenery);
}

Aiming::Goal Unit::GetAimGoal(const Unit& tgt) const {
    const Vec3 point = tgt.GetTargetPoint();
    return {point, weapon.ElevationTo(point)};
}

void Unit::Aim() {
    // Shoot sets aimCD from the shot it fired, which holds the turret still for that time. It runs
    // down during a stun too.
    aimCD -= Time::Delta();
    if (aimCD >= 0 || IsStunned()) return;
    const Unit* target = GetTarget();
    if (target && aiming.HasTurretPivot()) {
        aiming.TurnTowards(GetAimGoal(*target), Time::Delta());
    } else {
        // Without a pivot there is nothing to turn, so having a target is enough to count as
        // aimed.
        aiming.SetAim(target != nullptr);
    }
}

void Unit::Attack() {
    if (cooldown > 0) return;
    targeting.PrepareAttack(*this);
    if (!aiming.IsAimed()) return;
    if (!HasTarget()) return AnimPlayIdle();

    targeting.OnAttack();
    // The cooldown never ends before the volley does. With a cooldown of 0.5, a frame of 0.02, a
    // delay of 0.3 and a volley of 0.4, the unit waits 0.72 seconds.
    cooldown = std::max(GetCooldown(), Time::Delta() + animation.animationAttackDelay + weapon.VolleyDuration());
    for (const Ref<Unit>& target : targeting.Targets()) {
        // Each target gets a volley and an AttackInfo of its own, while the creep's attack count
        // below goes up once for them all.
        StartRoutine(Shoot(AttackInfo(*this, *target, AttackType::Turret, true)));
    }
    CreepAttackCount();
}

// Runs across several frames, so the target may vanish during a wait. It is tested again before
// each fire, and lastPoint keeps the place where it was last seen, so that the rest of the volley
// still has somewhere to go.
Routine Unit::Shoot(AttackInfo aInfo) {
    const Ref<Unit> target = aInfo.tgtUnit;
    Vec3 lastPoint = target->GetTargetPoint();
    if (const float windUp = AnimPlayAttack(); windUp > 0) co_await Seconds(windUp);

    for (int fire = 0; fire < weapon.numOfFireInOneShoot; ++fire) {
        if (fire > 0) co_await Seconds(weapon.shootPointSpacing);
        if (target) lastPoint = target->GetTargetPoint();

        const auto turn = static_cast<std::size_t>(fire);
        // Points and shots are used in turn: with two points, fires 0, 1 and 2 leave from points
        // 0, 1 and 0.
        SceneObject& point = *weapon.shootPoint[turn % weapon.shootPoint.size()];
        const SceneObject& original = weapon.shootObjects[turn % weapon.shootObjects.size()]->Owner();
        ShootObject& shot = *ObjectPoolManager::Spawn(original, point.Position(), {})->Get<ShootObject>();
        aimCD = shot.aimCooldown;
        // Only this fire hands over the AttackInfo, so a volley of many shots still delivers one
        // attack. The others get just a target or a point.
        if (fire == weapon.CarryingFire()) {
            shot.InitShoot(std::move(aInfo), point); // NOLINT(bugprone-use-after-move): one fire alone carries it
        } else if (target) {
            shot.InitShoot(*target, point);
        } else {
            shot.InitShoot(lastPoint, point);
        }
    }
}

bool Unit::Pulse() {
    const std::vector<Unit*> foes = RangeSearch::Foes(*this, Resolve(StatId::AttackRange_AOE));
    for (Unit* foe : foes) foe->ApplyAttack(AttackInfo(*this, *foe, AttackType::AOE, true));
    return !foes.empty();
}

void Unit::ApplyAttack(AttackInfo aInfo) {
    // Comes before the checks below, so a tower's area shot still reaches the neighbours when its
    // main target is immune or already gone.
    if (aInfo.aoeRange > 0 && aInfo.srcUnit && aInfo.srcUnit->IsTower()) Splash(aInfo);
    if (!canBeAttacked) return Vorn::TextOverlay("immuned", GetTargetPoint());
    if (IsGone()) return;

    // Positive damage hurts or misses, negative damage heals, and zero goes straight to the
    // effects.
    if (aInfo.damage > 0 && aInfo.hit) {
        TakeHit(aInfo.damage);
        if (hp <= 0) return Destroyed();
    } else if (aInfo.damage > 0) {
        Vorn::TextOverlay("missed", GetTargetPoint());
    } else if (aInfo.damage < 0) {
        Vorn::TextOverlay(fmt::format("+{}", -aInfo.damage), GetTargetPoint());
        // Healing stops at full health: hp 8 of 10 with damage -5 gives 10, not 13.
        hp = std::min(hp - aInfo.damage, GetFullHP());
    }
    // Reached after a hit, a miss or a heal alike; only a killing hit returns earlier.
    for (Effect& effect : aInfo.effectList) ApplyEffect(std::move(effect));
}

// Every creep caught in it gets a roll of its own from the source's turret stats.
void Unit::Splash(const AttackInfo& aInfo) {
    const std::vector<Unit*> creeps = RangeSearch::Creeps(*this, aInfo.aoeRange);
    for (Unit* creep : creeps) {
        // The unit in the centre is left out, as ApplyAttack goes on to deal it the main attack.
        if (creep != this) creep->ApplyAttack(AttackInfo(*aInfo.srcUnit, *creep, AttackType::Turret, false));
    }
}

void Unit::TakeHit(float damage) {
    Vorn::TextOverlay(fmt::format("{}", damage), GetTargetPoint());
    // Restarts the wait for shield regeneration, even when the shield takes the whole hit.
    shStagger = Resolve(StatId::SHStagger);
    // Doubling applies only to what passes the shield: damage 10 against sh 4 leaves 6, so hp
    // loses 12.
    hp -= AbsorbWithShield(damage) * (GameControl::isDoubleDamage ? 2.f : 1.f);
    // A killing hit skips this, since ApplyAttack then calls Destroyed.
    if (hp > 0) animation.AnimPlayTakeDamage();
    if (healthBar) healthBar->UpdateBar();
}

float Unit::AbsorbWithShield(float damage) {
    const float absorbed = std::min(sh, damage);
    sh -= absorbed;
    return damage - absorbed;
}
