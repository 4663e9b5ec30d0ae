/*
 * Converts Unix time to local calendar fields, checks them, and measures the distance between two
 * readings by counting both as seconds without a time zone.
 */
#include "foundation/timing/DateTime.hpp"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/Time.hpp"

namespace {

std::chrono::year_month_day DateOf(const DateTime& time) {
    return std::chrono::year(time.year) / time.month / time.day;
}

// Midnight of 2 January 1970 counts 86400, so 01:00 on that day gives 90000.
std::int64_t WallSeconds(const DateTime& time) {
    const std::chrono::seconds midnight = std::chrono::local_days(DateOf(time)).time_since_epoch();
    return midnight.count() + time.hour * 3600 + time.minute * 60 + time.second;
}

bool Within(int value, int min, int max) {
    return value >= min && value <= max;
}

} // namespace

DateTime DateTime::Now() {
    return FromUnix(Time::UnixNow());
}

DateTime DateTime::FromUnix(std::int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    localtime_r(&moment, &local);
    // `tm` counts years from 1900 and months from 0: 124 and 2 mean March 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime DateTime::Checked() const {
    if (!IsValid()) throw std::out_of_range("no such date or time");
    return *this;
}

// The plain ranges come first because the calendar types hold only small numbers, and a month of
// 300 might not survive the conversion. `ok` then rejects days such as 30 February.
bool DateTime::IsValid() const {
    return Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) && DateOf(*this).ok() &&
           Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
}

std::int64_t DateTime::SecondsSince(const DateTime& earlier) const {
    return WallSeconds(*this) - WallSeconds(earlier);
}
