#pragma once

#include <algorithm>

#include "engine/core/Time.hpp"

// The time since a moment on the calendar, which goes on while the machine sleeps and which a player can set back.
// A start that the calendar has gone back past counts as begun where the calendar landed, so that a span lasts at
// most its own length from the moment it was set back.
class CalendarSpan {
public:
    // Begun `secondsAgo` before now.
    explicit CalendarSpan(double secondsAgo = 0) : startedAt(Time::UnixSeconds() - secondsAgo) {}

    void Restart() { startedAt = Time::UnixSeconds(); }

    double Seconds() const {
        const double now = Time::UnixSeconds();
        // Only a set-back puts the start ahead, so the calendar went back after it.
        if (startedAt > now) startedAt = std::min(Time::CalendarWentBackTo(), now);
        return now - startedAt;
    }

private:
    mutable double startedAt;
};
