#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/Ease.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Math.hpp"

// Values over a span of time that runs from 0 to 1, eased from each to the next.
template <class T>
struct Keys {
    std::vector<T> values;
    // Rising, one for each value; left out, the values are evenly spaced.
    std::vector<float> times;
    Ease ease = Ease::InOutSine;

    bool IsEmpty() const { return values.empty(); }

    // `otherwise` when there are no values. The first and the last hold beyond their times.
    T At(float t, const T& otherwise = {}) const {
        if (values.empty()) return otherwise;
        std::size_t next = 0;
        while (next < values.size() && TimeOf(next) <= t) ++next;
        if (next == 0) return values.front();
        if (next == values.size()) return values.back();
        const float share = Eased(ease, (t - TimeOf(next - 1)) / (TimeOf(next) - TimeOf(next - 1)));
        if constexpr (std::is_same_v<T, Color>) {
            return Lerp(values[next - 1], values[next], share);
        } else {
            return values[next - 1] + (values[next] - values[next - 1]) * share;
        }
    }

    void Check() const {
        if (!times.empty() && (times.size() != values.size() || !std::is_sorted(times.begin(), times.end()))) {
            throw ContentError("keys need one time for each value, in rising order");
        }
    }

    RECORD_FIELDS(Keys, values, times, ease)

private:
    float TimeOf(std::size_t key) const {
        if (!times.empty()) return times[key];
        return key == 0 ? 0 : static_cast<float>(key) / static_cast<float>(values.size() - 1);
    }
};
