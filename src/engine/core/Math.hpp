#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero, rotations as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

namespace Direction {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Direction

struct Ray {
    Vec3 origin;
    Vec3 direction = Direction::Forward; // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

// sRGB with straight alpha; opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// Always from 0 to 1: what is not a number is 0.
inline float Clamp01(float value) {
    return value >= 0 ? std::min(value, 1.f) : 0.f;
}

// To the nearest whole number, halves to the even one.
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

// Every interpolation clamps its factor to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
// Both give a unit quaternion, but a factor of 0 gives `from` as it is: a turn by nothing, made every frame of a pause,
// must not move what it turns by a rounding step each time.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Length(Vec3 v) {
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

// The unit vector, or zero for a vector no longer than 0.00001.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec3{};
}

// 0 to 180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(const Quat& a, const Quat& b);

// Turns about z, then x, then y. A positive x looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
// Each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Points z along `forward`; identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Direction::Up);
inline Quat Inverse(const Quat& rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);
