#pragma once

#include <string>

#include "engine/content/Fields.hpp"
#include "foundation/timing/DateTime.hpp"

struct ShortTimeInGame;

// A local calendar time as it is stored. It starts as the last moment there is.
struct TimeInGame {
    // Spelt as saves have them.
    int Day = 31;
    int Month = 12;
    int Year = 9999;
    int Minutes = 59;
    int Hours = 23;
    int Second = 59;

    TimeInGame() = default;
    explicit TimeInGame(const DateTime& dateTime) { SetTime(dateTime); }
    explicit TimeInGame(const ShortTimeInGame& time);
    TimeInGame(int year, int month, int day, int hours, int minutes, int second)
        : Day(day), Month(month), Year(year), Minutes(minutes), Hours(hours), Second(second) {}

    void SetTime(const DateTime& dateTime);
    // Mind the order: it is that of the fields, not the constructor's.
    void SetTime(int day, int month, int year, int minutes, int hours, int second);

    // The current time when the fields name no real moment.
    DateTime ToDateTime() const;
    bool IsSameDay(const DateTime& other) const;
    // From the midnight that began this date until now.
    float CountDays() const;
    float CountMinutes() const;
    // Negative, zero or positive. Throws `std::out_of_range` for an impossible date.
    int CompareTo(const TimeInGame& other) const;
    // "5/3/2024".
    std::string ToString() const;

    // Positive when `to` is later. Every month counts as 30 days.
    static std::int64_t GetYear(const TimeInGame& from, const TimeInGame& to);
    static std::int64_t GetMonth(const TimeInGame& from, const TimeInGame& to);
    static std::int64_t GetDay(const TimeInGame& from, const TimeInGame& to);
    static std::int64_t GetHours(const TimeInGame& from, const TimeInGame& to);
    static std::int64_t GetMinutes(const TimeInGame& from, const TimeInGame& to);
    static std::int64_t GetSecond(const TimeInGame& from, const TimeInGame& to);

    bool operator==(const TimeInGame&) const = default;

    RECORD_FIELDS(TimeInGame, Day, Month, Year, Minutes, Hours, Second)
};

// The same six values under short names.
struct ShortTimeInGame {
    int d = 0;
    int mo = 0;
    int y = 0;
    int mi = 0;
    int h = 0;
    int s = 0;

    ShortTimeInGame() = default;
    explicit ShortTimeInGame(const TimeInGame& t)
        : d(t.Day), mo(t.Month), y(t.Year), mi(t.Minutes), h(t.Hours), s(t.Second) {}

    RECORD_FIELDS(ShortTimeInGame, d, mo, y, mi, h, s)
};
