/*
 * Switches its object on and off and, while playing, advances the listed emitters by hand each
 * frame.
 */
#include "foundation/pools/ParticlesFXActivater.hpp"

#include <algorithm>

#include "engine/animation/ParticleEmitter.hpp"
#include "engine/scene/SceneObject.hpp"

void ParticlesFXActivater::PlayFX() {
    Owner().SetActive(true);
    shouldPlay = true;
}

void ParticlesFXActivater::Hide() {
    shouldPlay = false;
    Owner().SetActive(false);
}

// Replaces the list rather than adding to it, so repeated calls leave no duplicates.
void ParticlesFXActivater::GetRef() {
    const std::vector<ParticleEmitter*> found = Owner().GetAllInChildren<ParticleEmitter>();
    fxList.assign(found.begin(), found.end());
}

void ParticlesFXActivater::OnFrame() {
    TimeScaleIndependentUpdate::OnFrame();
    if (!shouldPlay) return;
    for (const Ref<ParticleEmitter>& emitter : fxList) {
        // An emitter advances those below it, which must not move at double speed for being listed too.
        const auto drivesIt = [&](const Ref<ParticleEmitter>& other) {
            return &other->Owner() != &emitter->Owner() && emitter->Owner().IsUnder(other->Owner());
        };
        // With emitters on A, its child B and an unrelated C, only A and C advance here, and A
        // carries B along.
        if (std::ranges::none_of(fxList, drivesIt)) emitter->Advance(DeltaTime());
    }
}
