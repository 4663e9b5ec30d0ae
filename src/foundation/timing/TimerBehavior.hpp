#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

using OnTimerEnd = std::function<void(int timerID)>;
using OnRepeatTimerEvent = std::function<void(int timerID)>;
using TimerFunctionDelegate = std::function<void()>;

// A timer on game time. With `ignoreTimeScale` its length is corrected for the time scale in force when it begins.
class TimerBehavior : public Component {
public:
    // Both do nothing without a listener or a positive time.
    void BeginTimer(OnTimerEnd listener, int id, float seconds, bool ignoreTimeScale);
    // The first call comes almost at once.
    void BeginRepeatTimer(OnRepeatTimerEvent listener, int id, float seconds, bool ignoreTimeScale);

    static float GetTimeScale(bool ignoreTimeScale);

private:
    Routine Repeat(float interval);

    OnTimerEnd onTimerEnd;
    OnRepeatTimerEvent onRepeatTimerEvent;
    int timerID = 0;

    FIELDS(TimerBehavior, Component)
};
