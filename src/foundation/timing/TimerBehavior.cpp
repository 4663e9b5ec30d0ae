/*
 * Runs single and repeating timers as routines on game time, stretching or shrinking the length
 * beforehand when the time scale is to be ignored.
 */
#include "foundation/timing/TimerBehavior.hpp"

#include "engine/core/Time.hpp"
#include "foundation/timing/Delays.hpp"

namespace {

constexpr float FirstRepeatDelay = 0.01f;

} // namespace

void TimerBehavior::BeginTimer(OnTimerEnd listener, int id, float seconds, bool ignoreTimeScale) {
    // Written as a negation so that a NaN is turned away too.
    if (!listener || !(seconds > 0)) return;
    onTimerEnd = std::move(listener);
    timerID = id;
    Extensions::StartDelayMethod(*this, seconds * GetTimeScale(ignoreTimeScale), [this] { onTimerEnd(timerID); });
}

void TimerBehavior::BeginRepeatTimer(OnRepeatTimerEvent listener, int id, float seconds, bool ignoreTimeScale) {
    if (!listener || !(seconds > 0)) return;
    onRepeatTimerEvent = std::move(listener);
    timerID = id;
    StartRoutine(Repeat(seconds * GetTimeScale(ignoreTimeScale)));
}

// At scale 0.5, 3 seconds become 1.5 of game time, which last 3 real ones. A scale of 0 gives 1,
// as the length would otherwise shrink to nothing.
float TimerBehavior::GetTimeScale(bool ignoreTimeScale) {
    return ignoreTimeScale && Time::Scale() > 0 ? Time::Scale() : 1;
}

// Counts from the due time rather than from the frame that made the call, so the beat does not drift.
Routine TimerBehavior::Repeat(float interval) {
    // Begun at 10 with an interval of 0.5, the calls fall due at 10.01, 10.51 and 11.01.
    for (double due = Time::Now() + FirstRepeatDelay;; due += interval) {
        co_await Until([due] { return Time::Now() >= due; });
        onRepeatTimerEvent(timerID);
        // Allows one call a frame at most, so overdue calls are made up over the following frames.
        co_await NextFrame();
    }
}
