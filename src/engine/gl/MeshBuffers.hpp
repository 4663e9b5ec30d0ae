#pragma once

#include <array>

#include "engine/gl/GlObject.hpp"

struct Mesh;

// What differs between two drawings of one mesh.
struct MeshInstance {
    std::array<Vec4, 3> rows; // of its matrix
    Color tint;
    Color flash;
    Vec4 uvTransform; // scale, then offset
    float blend = 0;
    float outline = 0;

    bool operator==(const MeshInstance&) const = default;
};

// A mesh in the graphics driver's memory.
class MeshBuffers {
public:
    // `Hull` is the opaque part with coinciding vertices joined: all that shadows and outlines need.
    enum class Triangles { Opaque, Translucent, Hull };

    explicit MeshBuffers(const Mesh& mesh);

    // `instances` is a buffer of `MeshInstance`s.
    void Draw(Triangles triangles, unsigned instances, int first, int count) const;

private:
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
    Range ranges[3];
};
