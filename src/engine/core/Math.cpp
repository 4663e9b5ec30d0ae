/*
 * Implements colour parsing, interpolation and rotations on top of glm. `Euler` and `EulerAngles`
 * are a pair that must agree on turn order and signs; both work in degrees and convert at the edge
 * to glm's radians.
 */
#include "engine/core/Math.hpp"

#include <array>
#include <charconv>

#include <glm/gtc/quaternion.hpp>

namespace {

// Takes an `atan2` result, from -180 to 180 degrees, and lifts negative ones by a turn: -90
// becomes 270, but -0.00005 becomes 0.
float InFullTurn(float radians) {
    const float degrees = radians * RadToDeg;
    // Rounding must not turn a level angle into 359.9999.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Up to four digits means one per channel, otherwise two. "#f80" gives three channels of one
    // digit; five digits give a count of 2, which covers only four of them, and are refused.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    const std::size_t count = text.size() / digits;
    if (count * digits != text.size() || count < 3 || count > 4) return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // The divisor is the largest value the digits can hold, so "f" and "ff" both give 1.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    if (t == 0) return from;
    // `to` and `-to` are the same rotation; taking the one on the same side as `from` turns the
    // shorter way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    return t == 0 ? from : glm::normalize(glm::slerp(from, to, t));
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the cosine just past 1, where `acos` would give NaN.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * RadToDeg;
}

float Angle(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 90. Its
    // sign is dropped because a quaternion and its negative are the same rotation.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)) * RadToDeg;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Direction::Up) * AngleAxis(degrees.x, Direction::Right) *
           AngleAxis(degrees.z, Direction::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& up = axes[1];
    const Vec3& forward = axes[2];
    // The cosine of the pitch. It is never negative, so pitch stays within 90 degrees of level: 30
    // up reads as 330.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = InFullTurn(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn; it all counts as yaw.
    if (level < 1e-4f) return {pitch, InFullTurn(std::atan2(-right.z, right.x)), 0};
    // `right.y` and `up.y` are the sine and cosine of the roll, both scaled by `level`, which
    // cancels out here.
    return {pitch, InFullTurn(std::atan2(forward.x, forward.z)), InFullTurn(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // The first cross product is zero when `up` lies along `forward`. World up is tried next, and
    // a vertical `forward` defeats that too, leaving the fixed x axis.
    if (x == Vec3{}) x = Normalized(glm::cross(Direction::Up, z));
    if (x == Vec3{}) x = Direction::Right;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
