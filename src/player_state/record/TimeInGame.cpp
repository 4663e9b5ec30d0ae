/*
 * Converts stored calendar times to and from `DateTime`, compares them and measures the time
 * between them. There are two ways of measuring: `CountDays` and `CountMinutes` use the real
 * calendar and the current clock, while the static differences work on the fields alone, each
 * building on the next larger unit.
 */
#include "player_state/record/TimeInGame.hpp"

#include <fmt/core.h>

namespace {

// The result is unchecked; callers choose between `IsValid` and the throwing `Checked`.
DateTime Fields(const TimeInGame& time) {
    return {time.Year, time.Month, time.Day, time.Hours, time.Minutes, time.Second};
}

double SecondsSinceMidnight(const TimeInGame& time) {
    // Only the date counts, not the stored hour. A date still to come gives a negative number, and
    // an impossible one throws.
    return static_cast<double>(DateTime::Now().SecondsSince(DateTime{time.Year, time.Month, time.Day}.Checked()));
}

} // namespace

TimeInGame::TimeInGame(const ShortTimeInGame& time) : TimeInGame(time.y, time.mo, time.d, time.h, time.mi, time.s) {}

void TimeInGame::SetTime(const DateTime& dateTime) {
    // Minutes go before hours here. All six are ints, so a swap would compile unnoticed.
    SetTime(dateTime.day, dateTime.month, dateTime.year, dateTime.minute, dateTime.hour, dateTime.second);
}

void TimeInGame::SetTime(int day, int month, int year, int minutes, int hours, int second) {
    *this = {year, month, day, hours, minutes, second};
}

DateTime TimeInGame::ToDateTime() const {
    // A date such as 31 February gives the present moment here, whereas `CompareTo` throws for it.
    return Fields(*this).IsValid() ? Fields(*this) : DateTime::Now();
}

bool TimeInGame::IsSameDay(const DateTime& other) const {
    return Day == other.day && Month == other.month && Year == other.year;
}

float TimeInGame::CountDays() const {
    // At 18:00 on the day after the stored date this is 42 hours, or 1.75 days; `CountMinutes`
    // gives 2520.
    return static_cast<float>(SecondsSinceMidnight(*this) / 86400);
}

float TimeInGame::CountMinutes() const {
    return static_cast<float>(SecondsSinceMidnight(*this) / 60);
}

int TimeInGame::CompareTo(const TimeInGame& other) const {
    const auto order = Fields(*this).Checked() <=> Fields(other).Checked();
    // Later gives 1 - 0 = 1, earlier 0 - 1 = -1 and equal 0.
    return std::is_gt(order) - std::is_lt(order);
}

std::string TimeInGame::ToString() const {
    return fmt::format("{}/{}/{}", Day, Month, Year);
}

std::int64_t TimeInGame::GetYear(const TimeInGame& from, const TimeInGame& to) {
    // Widened before subtracting, so the larger units below are also computed in 64 bits.
    return std::int64_t{to.Year} - from.Year;
}

std::int64_t TimeInGame::GetMonth(const TimeInGame& from, const TimeInGame& to) {
    return 12 * GetYear(from, to) + to.Month - from.Month;
}

std::int64_t TimeInGame::GetDay(const TimeInGame& from, const TimeInGame& to) {
    // From 28 February to 1 March is 30 * 1 + 1 - 28 = 3, whatever the year.
    return 30 * GetMonth(from, to) + to.Day - from.Day;
}

std::int64_t TimeInGame::GetHours(const TimeInGame& from, const TimeInGame& to) {
    // A smaller field may go negative and is made up by the larger unit: 23:00 to 01:00 the next
    // day is 24 + 1 - 23 = 2.
    return 24 * GetDay(from, to) + to.Hours - from.Hours;
}

std::int64_t TimeInGame::GetMinutes(const TimeInGame& from, const TimeInGame& to) {
    return 60 * GetHours(from, to) + to.Minutes - from.Minutes;
}

std::int64_t TimeInGame::GetSecond(const TimeInGame& from, const TimeInGame& to) {
    return 60 * GetMinutes(from, to) + to.Second - from.Second;
}
