#pragma once

#include <cstdint>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/Math.hpp"

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
    float glow = 0;
    float gloss = 0;
    Vec3 outward; // the same for all vertices at one corner, so that an outline has no cracks
    Vec3 blendPosition;
    Vec3 blendNormal;
};

struct Bounds {
    Vec3 min{Infinity, Infinity, Infinity};
    Vec3 max{-Infinity, -Infinity, -Infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    // 0 to 7.
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

// Triangles a, b, c face along cross(b - a, c - a).
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> opaque;
    std::vector<std::uint32_t> translucent;
    Bounds bounds; // of both shapes
    bool hasBlendShape = false;
    bool hasGloss = false;

    std::size_t TriangleCount() const { return (opaque.size() + translucent.size()) / 3; }
};
