#include "player_state/record/TimeInGame.hpp"

#include <fmt/core.h>

namespace {
DateTime Fields(const TimeInGame& time) {
    return {time.year, time.month, time.day, time.hours, time.minutes, time.second};
}

double SecondsSinceMidnight(const TimeInGame& time) {
    return static_cast<double>(DateTime::Now().SecondsSince(DateTime{time.year, time.month, time.day}.Checked()));
}
} // namespace

TimeInGame::TimeInGame(const ShortTimeInGame& time) : TimeInGame(time.y, time.mo, time.d, time.h, time.mi, time.s) {}

void TimeInGame::SetTime(const DateTime& dateTime) {
    SetTime(dateTime.day, dateTime.month, dateTime.year, dateTime.minute, dateTime.hour, dateTime.second);
}

void TimeInGame::SetTime(int newDay, int newMonth, int newYear, int newMinutes, int newHours, int newSecond) {
    *this = {newYear, newMonth, newDay, newHours, newMinutes, newSecond};
}

DateTime TimeInGame::ToDateTime() const {
    return Fields(*this).IsValid() ? Fields(*this) : DateTime::Now();
}

bool TimeInGame::IsSameDay(const DateTime& other) const {
    return day == other.day && month == other.month && year == other.year;
}

float TimeInGame::CountDays() const {
    return static_cast<float>(SecondsSinceMidnight(*this) / 86400);
}

float TimeInGame::CountMinutes() const {
    return static_cast<float>(SecondsSinceMidnight(*this) / 60);
}

int TimeInGame::CompareTo(const TimeInGame& other) const {
    const auto order = Fields(*this).Checked() <=> Fields(other).Checked();
    return (order > 0) - (order < 0);
}

std::string TimeInGame::ToString() const {
    return fmt::format("{}/{}/{}", day, month, year);
}

std::int64_t TimeInGame::GetYear(const TimeInGame& from, const TimeInGame& to) {
    return std::int64_t{to.year} - from.year;
}

std::int64_t TimeInGame::GetMonth(const TimeInGame& from, const TimeInGame& to) {
    return 12 * GetYear(from, to) + to.month - from.month;
}

std::int64_t TimeInGame::GetDay(const TimeInGame& from, const TimeInGame& to) {
    return 30 * GetMonth(from, to) + to.day - from.day;
}

std::int64_t TimeInGame::GetHours(const TimeInGame& from, const TimeInGame& to) {
    return 24 * GetDay(from, to) + to.hours - from.hours;
}

std::int64_t TimeInGame::GetMinutes(const TimeInGame& from, const TimeInGame& to) {
    return 60 * GetHours(from, to) + to.minutes - from.minutes;
}

std::int64_t TimeInGame::GetSecond(const TimeInGame& from, const TimeInGame& to) {
    return 60 * GetMinutes(from, to) + to.second - from.second;
}
