#include "engine/core/Time.hpp"

#include <algorithm>

namespace {

// After a stall the game falls behind the wall clock rather than run many fixed steps to catch up.
constexpr double LongestFrame = 0.25;

} // namespace

void Time::SetScale(float scale) {
    clock.scale = std::max(scale, 0.f);
}

void Time::SetCalendar(double unixSeconds) {
    if (unixSeconds < UnixSeconds()) clock.calendarWentBackTo = unixSeconds;
    clock.unixAtLaunch = unixSeconds - clock.realNow;
}

void Time::PassRealTime(double seconds) {
    clock.realNow += seconds;
    clock.realDelta = static_cast<float>(std::min(seconds, LongestFrame));
}

void Time::BeginFrame(double realSeconds) {
    PassRealTime(realSeconds);
    const double gameSeconds = std::min(realSeconds, LongestFrame) * Scale();
    clock.now += gameSeconds;
    clock.delta = static_cast<float>(gameSeconds);
    ++clock.frame;
}

bool Time::BeginFixedStep() {
    clock.inFixedStep = Scale() > 0 && clock.fixedNow + FixedStep <= clock.now;
    if (clock.inFixedStep) clock.fixedNow += FixedStep;
    return clock.inFixedStep;
}
