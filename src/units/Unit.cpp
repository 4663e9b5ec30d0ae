/*
 * Sets up what towers and creeps share, steps it and works out the current value of its stats. A
 * fixed step ticks the effects, then shield and health, then the cooldowns, and for a turret ends
 * with the target scan and the attack. Each stage can end the step, because an effect may stun or
 * kill the unit on the way. Stats are resolved from the current level's entry whenever they are
 * asked for, so a change of level, effect or perk counts at once.
 */
#include "units/Unit.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"
#include "units/widgets/UIHealthBar.hpp"

namespace {

float Ratio(float value, float full) {
    // A unit whose full shield is 0 gets the ratio 0 instead of a division by zero.
    return full > 0 ? value / full : 0;
}

void CountDown(float& seconds) {
    // May end just below zero: with a step of 0.02, 0.01 becomes -0.01 and stays there. Test for
    // "above 0", not for equality.
    if (seconds > 0) seconds -= Time::FixedStep;
}

} // namespace

void Unit::OnCreated() {
    // BaseStats indexes this list without a check, so level 0 must exist.
    if (statsList.empty()) statsList.emplace_back();
    for (Stats& stats : statsList) {
        stats.VerifyBaseStats(true, IsTurret() || IsAOE() || IsResource() || IsSpawner(),
                              IsTurret() || IsAOE() || IsMine());
    }
    weapon.SetUp(Owner());
    targeting.SetUp(*this);
    aiming.SetUp();
    InitAnimation();
    GetHealthBar();
}

void Unit::Validate() const {
    // An empty list counts as one level, since OnCreated adds a default entry: level 0 passes,
    // level 1 throws.
    if (level < 0 || level >= std::max<std::ptrdiff_t>(std::ssize(statsList), 1)) {
        throw ContentError(fmt::format("statsList has no level {}", level));
    }
    // Shoot takes a remainder by the size of shootObjects and dereferences the entry it finds.
    if (IsTurret() && !weapon.HasEveryShot()) {
        throw ContentError("a turret needs a shot in every entry of weapon.shootObjects, and at least one");
    }
    for (std::size_t i = 0; i < statsList.size(); ++i) statsList[i].ValidateEffectIDs(fmt::format("statsList[{}]", i));
}

// UnitCreep overrides this to bind only, so a creep's clips do not replace the placeholders.
void Unit::InitAnimation() {
    animation.Bind();
    animation.OverrideClips(Owner());
}

UIHealthBar* Unit::GetHealthBar() {
    // The flag is set on the first call whatever the outcome, so a unit without a bar does not
    // search its children again.
    if (!std::exchange(hasInit, true) && !healthBar) healthBar = Owner().GetInChildren<UIHealthBar>(Inactive::Include);
    return healthBar.Get();
}

void Unit::OnFixedStep() {
    if (IsPreview() || !GameControl::HasGameStarted() || GameControl::IsGamePaused()) return;
    // Comes before the construction check, so effects also run on a unit that is still being
    // built.
    if (!effects.IsEmpty()) effects.IterateEffect(*this);
    if (InConstruction() || IsDestroyed()) return;

    StepShieldAndHealth();
    // Effect damage in the line above may have killed the unit. A stun also holds the cooldowns,
    // not just the attack.
    if (IsStunned() || IsDestroyed()) return;

    CountCooldownsDown();
    if (!IsTurret()) return;
    targeting.ScanForTarget(*this);
    Attack();
}

void Unit::StepShieldAndHealth() {
    CountDown(shStagger);
    // TakeHit restarts the stagger, so regeneration waits until the unit has gone unhurt for that
    // long.
    if (shStagger <= 0 && sh < GetFullSH()) sh += Resolve(StatId::SHRegen) * Time::FixedStep;
    if (effects.IsEmpty()) return;

    sh += GetEffSHRate() * Time::FixedStep;
    const float change = GetEffHPRate() * Time::FixedStep;
    // Only a loss goes through the shield: with sh 2, a change of -3 empties the shield and takes
    // 1 from hp.
    hp += change < 0 ? -AbsorbWithShield(-change) : change;
    if (hp <= 0) Destroyed();
}

void Unit::CountCooldownsDown() {
    CountDown(cooldown);
    CountDown(cooldownAOE);
    CountDown(cooldownMine);
    // The resource cooldown stands still between waves.
    if (cooldownRsc > 0 && !SpawnManager::IsBetweenWaves()) CountDown(cooldownRsc);
}

float Unit::Resolve(StatId id) const {
    float added = effects.Modifier(id);
    float factor = effects.Multiplier(id);
    if (id != StatId::Speed) { // which no perk changes
        added += PerkManager::GetModUnit(id, prefabID);
        factor *= PerkManager::GetMulUnit(id, prefabID);
    }
    // Modifiers add up before any multiplier acts: base 10, +2 from effects, +3 from perks, times
    // 1.5 and 2, gives 45.
    return (BaseStats()[id] + added) * factor;
}

float Unit::GetHPRatio() const {
    return Ratio(hp, GetFullHP());
}

float Unit::GetSHRatio() const {
    return Ratio(sh, GetFullSH());
}

std::vector<float> Unit::GetRscGain() const {
    std::vector<float> gain = BaseStats().rscGain;
    // Both modifiers go in before either multiplier, as in Resolve. The work is done on a copy, so
    // the stats stay as they are.
    RscManager::ApplyModifier(gain, effects.RscGainModifier());
    RscManager::ApplyModifier(gain, PerkManager::GetModUnitRscGain(prefabID));
    RscManager::ApplyMultiplier(gain, effects.RscGainMultiplier());
    RscManager::ApplyMultiplier(gain, PerkManager::GetMulUnitRscGain(prefabID));
    return gain;
}

std::vector<Effect> Unit::GetEffectOnHit(AttackType type) const {
    std::vector<Effect> list;
    // Towers, and mines of either kind of unit, take their list from the perk manager; a creep's
    // other attacks use the plain IDs of its stats.
    if (IsTower() || type == AttackType::Mine) {
        list = PerkManager::GetUnitOnHitEff(type, BaseStats(), prefabID);
    } else {
        for (const int id : BaseStats().EffectOnHitIDs(type)) list.push_back(Effect::WithID(id));
    }
    for (Effect& effect : list) effect.SetType(level, *this);
    return list;
}

void Unit::ApplyEffect(Effect effect) {
    // An effect whose prefabID is on the immunity list is dropped without notice.
    if (std::ranges::count(effectImmunityList, effect.prefabID) == 0) effects.Apply(std::move(effect), *this);
}

std::string Unit::GetStatsDescription() const {
    return fmt::format("Damage: {}-{}\nCooldown: {}s\n", Resolve(StatId::DmgMin), Resolve(StatId::DmgMax),
                       GetCooldown());
}
