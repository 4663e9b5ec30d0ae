#pragma once

#include <cmath>
#include <complex>
#include <span>

#include "engine/audio/Sounds.hpp"
#include "engine/core/Math.hpp"

// The amplitude of one frequency in an interleaved mix: x on the left, y on the right.
inline Vec2 AmplitudeAt(float hertz, std::span<const float> mix) {
    std::complex<double> sums[2];
    for (std::size_t i = 0; i < mix.size(); ++i) {
        sums[i % 2] +=
            std::polar(1.0, 2.0 * Pi * hertz * static_cast<double>(i / 2) / Sounds::SampleRate) * double{mix[i]};
    }
    return Vec2(std::abs(sums[0]), std::abs(sums[1])) * 4.f / static_cast<float>(mix.size());
}

inline float PeakOf(std::span<const float> mix) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The largest change from one sample to the next, on either side: a cut shows as a step far above a tone's.
inline float LargestStep(std::span<const float> mix) {
    float largest = 0;
    for (std::size_t i = 2; i < mix.size(); ++i) largest = std::max(largest, std::abs(mix[i] - mix[i - 2]));
    return largest;
}
