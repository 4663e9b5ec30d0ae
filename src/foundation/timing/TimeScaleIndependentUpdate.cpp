#include "foundation/timing/TimeScaleIndependentUpdate.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"

Routine TimeScaleIndependentUpdate::TimeScaleIndependentWaitForSeconds(float seconds) const {
    while (seconds > 0) {
        co_await NextFrame();
        seconds -= deltaTime;
    }
}

// Time spent switched off does not count, or an effect shown again would skip its whole length.
void TimeScaleIndependentUpdate::OnEnabled() {
    previousTimeSinceStartup = Time::RealNow();
}

void TimeScaleIndependentUpdate::OnFrame() {
    deltaTime = std::max(0.f, static_cast<float>(Time::RealNow() - previousTimeSinceStartup));
    previousTimeSinceStartup = Time::RealNow();
}
