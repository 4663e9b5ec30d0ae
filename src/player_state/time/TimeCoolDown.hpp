#pragma once

#include "engine/content/Fields.hpp"

// A countdown as a clock shows it. It is finished one second after it reads zero.
struct TimeCoolDown {
    int minute = 0;
    int second = 0;
    int hours = 0;

    TimeCoolDown() = default;
    TimeCoolDown(int hour, int min, int sec) : minute(min), second(sec), hours(hour) {}

    void CoolDownSec() {
        if (--second >= 0) return;
        second += 60;
        if (--minute >= 0) return;
        minute += 60;
        --hours;
    }
    bool IsFinishCount() const { return hours < 0 || minute < 0 || second < 0; }
    int GetSecondTime() const { return hours * 3600 + minute * 60 + second; }

    RECORD_FIELDS(TimeCoolDown, minute, second, hours)
};
