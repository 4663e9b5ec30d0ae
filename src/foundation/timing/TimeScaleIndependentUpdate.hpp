#pragma once

#include "engine/scene/Component.hpp"

// The base of components that keep moving while game time stands still.
class TimeScaleIndependentUpdate : public Component {
public:
    // The real seconds since this component's last frame.
    float DeltaTime() const { return deltaTime; }
    Routine TimeScaleIndependentWaitForSeconds(float seconds) const;

    void OnEnabled() override;
    void OnFrame() override;

private:
    double previousTimeSinceStartup = 0;
    float deltaTime = 0;

    FIELDS(TimeScaleIndependentUpdate, Component)
};
