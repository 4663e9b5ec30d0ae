#pragma once

#include <compare>
#include <cstdint>

// A reading of the local calendar and clock.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime Now();
    static DateTime FromUnix(std::int64_t unixSeconds);
    // Throws `std::out_of_range` unless it is valid.
    DateTime Checked() const;

    // A moment that exists, in the years 1 to 9999.
    bool IsValid() const;
    // As read off the wall clock: a change of daylight saving is not corrected for. Both must be valid.
    std::int64_t SecondsSince(const DateTime& earlier) const;

    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr): its 0 is an ordering
};
