#include "engine/core/Time.hpp"

#include <algorithm>

namespace {

// After a stall the game falls behind the wall clock rather than run many fixed steps to catch up.
constexpr double LongestFrame = 0.25;
// The calendar and the frame loop's clock are read a moment apart, and drift apart slowly. Less than this between them
// is that, and no time lived away.
constexpr double LeastLeap = 1;

} // namespace

void Time::SetScale(float scale) {
    clock.scale = std::max(scale, 0.f);
}

void Time::StartCalendar(double unixSeconds) {
    clock.unixAtLaunch = unixSeconds - clock.realNow;
}

void Time::SetCalendar(double unixSeconds) {
    if (const double leap = unixSeconds - UnixSeconds(); leap >= LeastLeap) clock.livedNow += leap;
    clock.unixAtLaunch = unixSeconds - clock.realNow;
}

void Time::PassRealTime(double seconds) {
    clock.realNow += seconds;
    clock.livedNow += seconds;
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
