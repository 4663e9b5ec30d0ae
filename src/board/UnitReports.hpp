#pragma once

#include <cstdlib>
#include <string_view>

#include <fmt/core.h>

#include "services/analytics/BaseTracking.hpp"

// Tells analytics that the board gained units of a level or, with a negative `change`, lost them.
inline void ReportUnits(std::string_view category, int level, int change) {
    Tracking().EventResourceChange(category, fmt::format("unit_level_{}", level), std::abs(change), change > 0);
}
