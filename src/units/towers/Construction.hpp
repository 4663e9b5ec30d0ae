#pragma once

#include "engine/core/Math.hpp"

enum class ConstructState { Build, Sell, Upgrade };

// A tower's timer for building, upgrading and selling. A tower placed by hand is built during its first second.
class Construction {
public:
    void Begin(ConstructState state, float seconds) {
        constructState = state;
        constructDuration = constructRemained = seconds;
        pending = true;
    }

    // True once, on the step that completes the work.
    bool Step(float seconds) {
        if (!pending) return false;
        constructRemained -= seconds;
        pending = constructRemained > 0;
        return !pending;
    }

    ConstructState State() const { return constructState; }
    bool IsUnderWay() const { return constructRemained > 0; }
    bool IsUpgrading() const { return pending && constructState == ConstructState::Upgrade; }
    // How much of the tower stands: rises to 1 while building and falls to 0 while selling.
    float Status() const {
        const float left = IsUnderWay() ? constructRemained / constructDuration : 0;
        return constructState == ConstructState::Sell ? left : 1 - left;
    }

private:
    ConstructState constructState = ConstructState::Build;
    float constructDuration = 1;
    float constructRemained = 1;
    bool pending = true;
};
