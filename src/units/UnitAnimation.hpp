#pragma once

#include <array>

#include "engine/animation/AnimatorGraph.hpp"
#include "engine/content/Fields.hpp"
#include "engine/core/Ref.hpp"

class KeyframeClip;
class Animator;
class SceneObject;

// Tells a unit's animator what the unit does. Without an animator every call does nothing; the plain cues also need
// their clip. Calls that answer a number answer the seconds to wait for.
class UnitAnimation {
public:
    // Takes the animator of `animatorT`.
    void Bind();
    // Puts the clips that are set in place of the controller's placeholders.
    void OverrideClips(const SceneObject& unitObject);

    void Trigger(ParameterName name) const;
    void SetInt(ParameterName name, int value) const;

    void AnimPlayIdle() const { Cue(clipIdle, "ToIdle"); }
    void AnimPlayHit() const { Cue(clipHit, "Hit"); }
    void AnimPlaySpawn() const { Cue(clipSpawn, "Spawn"); }
    void AnimPlayConstruct() const { Cue(clipConstruct, "Construct"); }
    void AnimPlayDeconstruct() const { Cue(clipDeconstruct, "Deconstruct"); }
    void AnimPlayMove(float speed) const;
    // At most once a second, however often the unit is hit.
    void AnimPlayTakeDamage();
    float AnimPlayAttack() const;
    float AnimPlayDestination() const;
    float AnimPlayDestroyed() const;
    // One of the two alternative deaths, when they are set.
    float AnimPlayRandomDeath() const;
    void AnimReset() const;

    Ref<SceneObject> animatorT;
    Ref<KeyframeClip> clipIdle;
    Ref<KeyframeClip> clipHit;
    Ref<KeyframeClip> clipDestroyed;
    Ref<KeyframeClip> clipAttack;
    Ref<KeyframeClip> clipMove;
    Ref<KeyframeClip> clipSpawn;
    Ref<KeyframeClip> clipDestination;
    Ref<KeyframeClip> clipConstruct;
    Ref<KeyframeClip> clipDeconstruct;
    // From the start of the attack animation to the first fire.
    float animationAttackDelay = 0;
    std::array<float, 2> customDestroyedAnimLength{-1, -1};

private:
    void Cue(const Ref<KeyframeClip>& clip, ParameterName trigger) const;

    Ref<Animator> animator;
    double lastHitted = -1;

    RECORD_FIELDS(UnitAnimation, animatorT, clipIdle, clipHit, clipDestroyed, clipAttack, clipMove, clipSpawn,
                  clipDestination, clipConstruct, clipDeconstruct, animationAttackDelay, customDestroyedAnimLength)
};
