/*
 * Measures the curve once, as running lengths at evenly numbered samples, then answers a share of
 * the length by searching that table and interpolating between two samples.
 */
#include "engine/animation/Spline.hpp"

#include <glm/gtx/spline.hpp>

Spline::Spline(std::vector<Vec3> points) : points(std::move(points)), lengthToSample{0} {
    // The parameter of the same name has been moved from, so `this->` matters. One point gives no
    // samples and a length of 0.
    const std::size_t samples = (this->points.size() - 1) * SamplesPerSpan;
    for (std::size_t i = 1; i <= samples; ++i) {
        const auto sample = static_cast<float>(i);
        lengthToSample.push_back(lengthToSample.back() + Distance(AtSample(sample - 1), AtSample(sample)));
    }
}

Vec3 Spline::At(float share) const {
    const float length = Clamp01(share) * lengthToSample.back();
    // The entry found is strictly greater than the one before it, so repeated points cannot cause
    // a division by zero.
    const auto after = std::ranges::upper_bound(lengthToSample, length);
    if (after == lengthToSample.end()) return points.back();
    const auto before = after - 1;
    return AtSample(static_cast<float>(before - lengthToSample.begin()) + (length - *before) / (*after - *before));
}

Vec3 Spline::AtSample(float sample) const {
    const float spans = sample / SamplesPerSpan;
    const int span = static_cast<int>(spans);
    const auto point = [&](int index) { return points[std::clamp(index, 0, static_cast<int>(points.size()) - 1)]; };
    return glm::catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2), spans - std::floor(spans));
}
