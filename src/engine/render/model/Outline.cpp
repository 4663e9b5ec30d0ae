/*
 * Cuts polygons into triangles, rounds and shifts rows of points, and measures the distance to a
 * line. The functions keep no state and return new rows or indices, leaving their input alone.
 * Rounding and shifting look up each point's two neighbours in the same way, and that is where
 * open and closed rows differ.
 */
#include "engine/render/model/Outline.hpp"

#include <numeric>

namespace {

struct Neighbours {
    Vec3 before;
    Vec3 after;
};

// At an open end, the missing neighbour is the point itself.
Neighbours Around(std::span<const Vec3> points, std::size_t i, bool closed) {
    // Needs at least one point, or the subtraction wraps round.
    const std::size_t last = points.size() - 1;
    return {points[i > 0 ? i - 1 : closed ? last : 0], points[i < last ? i + 1 : closed ? 0 : last]};
}

} // namespace

// Adds up a fan of triangles from the first corner. In a concave polygon some of them turn the
// other way and subtract, so the sum still holds. Fewer than three points give zero.
Vec3 Outline::AreaVector(std::span<const Vec3> polygon) {
    Vec3 sum;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return sum / 2.f;
}

std::vector<std::array<std::size_t, 3>> Outline::Triangulate(std::span<const Vec3> polygon) {
    const Vec3 normal = AreaVector(polygon);
    // Positive where a, b, c bend the way the polygon is wound, negative at a concave corner.
    const auto turn = [&](std::size_t a, std::size_t b, std::size_t c) {
        return glm::dot(glm::cross(polygon[b] - polygon[a], polygon[c] - polygon[a]), normal);
    };
    std::vector<std::size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);

    // Clips ears. After a whole round without one the outline crosses itself, and any corner will do.
    std::vector<std::array<std::size_t, 3>> triangles;
    // A cut leaves `at` in place and the step then skips a corner, which spreads the ears around.
    // A square gives {3, 0, 1} and then {1, 2, 3}; n corners give n - 2 triangles.
    for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        at %= left.size();
        const std::size_t a = left[(at + left.size() - 1) % left.size()];
        const std::size_t b = left[at];
        const std::size_t c = left[(at + 1) % left.size()];
        const auto inside = [&](std::size_t p) {
            // Points on an edge count as inside, so an ear that touches another corner is passed
            // over.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        const bool isEar = turn(a, b, c) > 0 && std::ranges::none_of(left, inside);
        if (!isEar && ++misses <= left.size()) continue;

        triangles.push_back({a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

std::vector<Vec3> Outline::Rounded(std::span<const Vec3> points, float radius, int steps, bool closed) {
    if (radius <= 0) return {points.begin(), points.end()};

    std::vector<Vec3> rounded;
    const auto add = [&](Vec3 point) {
        if (rounded.empty() || Distance(rounded.back(), point) > 1e-4f) rounded.push_back(point);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& corner = points[i];
        const auto [before, after] = Around(points, i, closed);
        // At most half of each edge, so that the curves of two neighbours cannot overlap: radius
        // 0.8 on an edge of length 1 is cut to 0.5. At an open end one distance is 0, so the end
        // stays where it is.
        const float cut = std::min({radius, Distance(before, corner) / 2, Distance(after, corner) / 2});
        const Vec3 from = corner + Normalized(before - corner) * cut;
        const Vec3 to = corner + Normalized(after - corner) * cut;
        // This weight makes the curve an arc of a circle.
        const float weight = std::sin(Angle(before - corner, after - corner) * DegToRad / 2);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The corner pulls the curve without being on it. At t = 0 only `from` counts and at t
            // = 1 only `to`; at a right angle the weight is about 0.71.
            const Vec3 shares{(1 - t) * (1 - t), 2 * t * (1 - t) * weight, t * t};
            add((from * shares.x + corner * shares.y + to * shares.z) / (shares.x + shares.y + shares.z));
        }
    }
    // Curves that use up the closing edge meet there, and would leave the same point at both ends.
    if (closed && Distance(rounded.front(), rounded.back()) <= 1e-4f) rounded.pop_back();
    return rounded;
}

std::vector<Vec3> Outline::Offset(std::span<const Vec3> points, float distance, bool closed) {
    std::vector<Vec3> moved;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [before, after] = Around(points, i, closed);
        const Vec3 in = Normalized(glm::cross(points[i] - before, Direction::Up));
        const Vec3 out = Normalized(glm::cross(after - points[i], Direction::Up));
        const Vec3 mitre = Normalized(in + out);
        // A corner must move further than its edges do to keep them `distance` away: 1.41 times as
        // far at a right angle. The floor of 0.4 stops sharp corners from shooting out beyond 2.5
        // times.
        moved.push_back(points[i] + mitre * distance / std::max({glm::dot(mitre, in), glm::dot(mitre, out), 0.4f}));
    }
    return moved;
}

float Outline::DistanceToLine(Vec2 point, std::span<const Vec2> line) {
    float least = Infinity;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The last point is paired with itself, so a single point works as a line. An empty line
        // gives Infinity.
        const Vec2 along = line[std::min(i + 1, line.size() - 1)] - line[i];
        const float t = along == Vec2() ? 0 : glm::dot(point - line[i], along) / glm::dot(along, along);
        least = std::min(least, glm::distance(point, line[i] + along * Clamp01(t)));
    }
    return least;
}
