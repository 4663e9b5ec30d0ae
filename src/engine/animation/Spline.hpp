#pragma once

#include <vector>

#include "engine/core/Math.hpp"

// A Catmull-Rom curve through points, measured so that it can be walked at an even pace.
class Spline {
public:
    // At least one point.
    explicit Spline(std::vector<Vec3> points);

    // The point after that share of the curve's length.
    Vec3 At(float share) const;

private:
    static constexpr int SamplesPerSpan = 10;

    Vec3 AtSample(float sample) const;

    std::vector<Vec3> points;
    std::vector<float> lengthToSample;
};
