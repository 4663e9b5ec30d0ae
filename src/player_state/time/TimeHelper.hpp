#pragma once

#include <limits>

#include "foundation/timing/TimerBehavior.hpp"

// Timers that outlive scenes, each known by an id. Ids start at 1 and never repeat.
namespace TimeHelper {
// What the two answer, starting nothing, without a function or a positive time.
inline constexpr int NoTimer = std::numeric_limits<int>::max();
inline constexpr int NoRepeatTimer = -1;

int SetTimer(TimerFunctionDelegate func, float seconds, bool ignoreTimeScale = false);
int SetRepeatTimer(TimerFunctionDelegate func, float seconds, bool ignoreTimeScale = false);
// An id that names no running timer is ignored.
void KillTimer(int timerID);

// Uses up an id.
int GetTimerID();
} // namespace TimeHelper
