#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"

// Geometry of rows of points and of flat polygons.
namespace Outline {
// The polygon's normal, as long as its area.
Vec3 AreaVector(std::span<const Vec3> polygon);
// Indices into the polygon, which may be concave, wound as it is.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vec3> polygon);
// Each corner becomes a curve of `steps` segments that starts up to `radius` before it.
std::vector<Vec3> Rounded(std::span<const Vec3> points, float radius, int steps, bool closed);
// Level points moved sideways by `distance`: to the left of travel, which is outwards for a polygon that faces up.
std::vector<Vec3> Offset(std::span<const Vec3> points, float distance, bool closed);
float DistanceToLine(Vec2 point, std::span<const Vec2> line);
} // namespace Outline
