#pragma once

#include "foundation/pools/GameEffectPool.hpp"

class ParticleEmitter;

// Hands its object back to the effect pool a set game time after each activation.
class ReturnToEffectPool : public Component {
public:
    void OnEnabled() override;

    GameEffectType effType = GameEffectType::MergeAble;
    float timeToReturn = 0;

    FIELDS(ReturnToEffectPool, Component, effType, timeToReturn)
};

// Plays its particles at each activation and hands its object back to the effect pool when their duration is up.
class SelfUnPoolFX : public Component {
public:
    void Validate() const override;
    void OnCreated() override;
    void OnEnabled() override;

    Ref<ParticleEmitter> particleSystem;
    GameEffectType type = GameEffectType::MergeAble;

private:
    float duration = 0;

    FIELDS(SelfUnPoolFX, Component, particleSystem, type)
};
