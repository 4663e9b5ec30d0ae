#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/render/model/Mesh.hpp"

// Polygons that share their corners: a shape before it is shaded and cut into triangles.
class Surface {
public:
    using Ring = std::vector<Vec3>;

    // Corners that coincide become one, and a polygon without an area is dropped.
    void AddFace(std::span<const Vec3> corners);
    void AddBackFace(Ring corners);
    // A skin over rings of equal length. It faces outwards when each ring faces the next.
    void AddSkin(std::span<const Ring> rings, bool closed);
    // The same with both ends shut.
    void AddSolid(std::span<const Ring> rings);

    // Moves each corner by up to `amount` of the shape's size.
    void Roughen(float amount, std::uint64_t seed);
    // Faces that meet at less than `creaseDegrees` are shaded as one. Large faces outweigh small ones, so a bevel looks
    // round while the faces beside it stay flat. Uvs span the bounds in x and z.
    Mesh Shade(float creaseDegrees) const;

private:
    std::size_t CornerAt(Vec3 position);
    Ring Positions(const std::vector<std::size_t>& face) const;

    std::vector<Vec3> points;
    std::map<std::array<long, 3>, std::size_t> pointIndices;
    std::vector<std::vector<std::size_t>> faces;
};
