/*
 * Turns what a unit does into triggers, bools and numbers on its animator. Bind has to come first,
 * because the animator is null until then and the calls pass nothing on; OverrideClips follows it.
 * The seconds answered by the attack, arrival and death calls let the caller delay its shot or the
 * removal of the object.
 */
#include "units/UnitAnimation.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/KeyframeClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

constexpr double TakeDamageAnimCoolDown = 1;

float LengthOf(const Ref<KeyframeClip>& clip) {
    return clip ? clip->Length() : 0;
}

} // namespace

void UnitAnimation::Bind() {
    if (animatorT) animator = animatorT->Get<Animator>();
}

void UnitAnimation::OverrideClips(const SceneObject& unitObject) {
    if (!animator) return;
    // An animator that already has overrides keeps them.
    if (animator->HasOverrides()) return LogInfo("do not override{}", unitObject.Name());

    const std::pair<const char*, Ref<KeyframeClip>> clips[] = {
        {"DummyIdle", clipIdle},
        {"DummyHit", clipHit},
        {"DummyAttack", clipAttack},
        {"DummyDestroyed", clipDestroyed},
        {"DummyMove", clipMove},
        {"DummySpawn", clipSpawn},
        {"DummyDestination", clipDestination},
        {"DummyConstruct", clipConstruct},
        {"DummyDeconstruct", clipDeconstruct},
    };
    for (const auto& [placeholder, clip] : clips) {
        if (clip) animator->OverrideClip(placeholder, *clip);
    }
}

void UnitAnimation::Trigger(ParameterName name) const {
    if (animator) animator->SetTrigger(name);
}

void UnitAnimation::SetInt(ParameterName name, int value) const {
    if (animator) animator->SetInt(name, value);
}

void UnitAnimation::Cue(const Ref<KeyframeClip>& clip, ParameterName trigger) const {
    if (clip) Trigger(trigger);
}

void UnitAnimation::AnimPlayMove(float speed) const {
    if (clipMove && animator) animator->SetFloat("Speed", speed);
}

void UnitAnimation::AnimPlayTakeDamage() {
    // lastHitted starts at -1, so even a hit at time 0 plays: 0 - (-1) is not below 1.
    if (Time::Now() - lastHitted < TakeDamageAnimCoolDown) return;
    lastHitted = Time::Now();
    Trigger("TakeDamge");
}

float UnitAnimation::AnimPlayAttack() const {
    Cue(clipAttack, "Attack");
    // The delay holds even without an attack clip, as long as there is an animator.
    return animator ? animationAttackDelay : 0;
}

float UnitAnimation::AnimPlayDestination() const {
    if (!animator || !clipDestination) return 0;
    // A bool stays set, unlike a trigger, until AnimReset clears it. UnitCreep::Init does so, or a
    // reused creep would still be marked as arrived.
    animator->SetBool("Destination", true);
    return clipDestination->Length();
}

float UnitAnimation::AnimPlayDestroyed() const {
    // Already in the death state: no second trigger and nothing to wait for.
    if (!animator || animator->StateName() == "Die") return 0;
    Trigger("Destroyed");
    return LengthOf(clipDestroyed);
}

float UnitAnimation::AnimPlayRandomDeath() const {
    // A negative first length means that no alternative deaths are set.
    if (customDestroyedAnimLength[0] < 0) {
        Trigger("Destroyed");
        return LengthOf(clipDestroyed);
    }
    // The upper bound is left out, so death is 0 or 1. The animator gets 1 or 2, and the length is
    // read at 0 or 1.
    const int death = Random::Range(0, 2);
    SetInt("Die", death + 1);
    return customDestroyedAnimLength[static_cast<std::size_t>(death)];
}

void UnitAnimation::AnimReset() const {
    if (animator) animator->SetBool("Destination", false);
}
