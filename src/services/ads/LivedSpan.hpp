#pragma once

#include "engine/core/Time.hpp"

// The time since a moment, on the clock of the time the player has lived through: it goes on while the machine sleeps,
// and a calendar set back neither shortens nor lengthens it.
class LivedSpan {
public:
    double Seconds() const { return Time::LivedNow() - startedAt; }

private:
    double startedAt = Time::LivedNow();
};
