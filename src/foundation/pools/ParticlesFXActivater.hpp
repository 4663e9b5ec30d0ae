#pragma once

#include <vector>

#include "foundation/timing/TimeScaleIndependentUpdate.hpp"

class ParticleEmitter;

// Runs particles on real time, for effects shown over a paused game.
class ParticlesFXActivater : public TimeScaleIndependentUpdate {
public:
    void PlayFX();
    void Hide();
    // Fills `fxList` from the object's descendants.
    void GetRef();

    void OnFrame() override;

    std::vector<Ref<ParticleEmitter>> fxList;
    bool shouldPlay = false;

    FIELDS(ParticlesFXActivater, Component, fxList, shouldPlay)
};
