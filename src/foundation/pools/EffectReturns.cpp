/*
 * Two components that arm a delayed return to the effect pool whenever they are enabled, one with
 * a set time and the other with its particles' duration.
 */
#include "foundation/pools/EffectReturns.hpp"

#include "engine/animation/ParticleEmitter.hpp"
#include "engine/core/Errors.hpp"
#include "foundation/timing/Delays.hpp"

namespace {

void ReturnAfter(Component& effect, GameEffectType type, float seconds) {
    Extensions::StartDelayMethod(
        effect, seconds, [&effect, type] { GameEffectPool::Instance()->ReturnToEffectPool(type, effect.Owner()); });
}

} // namespace

void ReturnToEffectPool::OnEnabled() {
    ReturnAfter(*this, effType, timeToReturn);
}

void SelfUnPoolFX::Validate() const {
    if (!particleSystem) throw ContentError("needs a particleSystem");
}

void SelfUnPoolFX::OnCreated() {
    // Read once here, so later changes to the emitter's length do not move the return.
    duration = particleSystem->Duration();
}

void SelfUnPoolFX::OnEnabled() {
    particleSystem->Play();
    ReturnAfter(*this, type, duration);
}
