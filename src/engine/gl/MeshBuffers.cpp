/*
 * Puts a mesh into one vertex buffer and one index buffer, and draws a chosen part of it many
 * times over. The index buffer holds three lists end to end, and the ranges recorded by the
 * constructor tell Draw where each begins. Vertex attributes are set up once, instance attributes
 * at each draw.
 */
#include "engine/gl/MeshBuffers.hpp"

#include <GLES3/gl3.h>

#include "engine/gl/VertexLayout.hpp"
#include "engine/render/model/Mesh.hpp"

namespace {

using Indices = std::vector<std::uint32_t>;

// Models list the ground before what stands on it. Drawn last to first, hidden pixels fail the depth test unshaded.
Indices LastToFirst(const Indices& indices) {
    Indices reversed;
    // Whole triangles change places but keep their inner order, and so their winding: 0 1 2 3 4 5
    // becomes 3 4 5 0 1 2.
    for (std::size_t end = indices.size(); end >= 3; end -= 3) {
        reversed.insert(reversed.end(), {indices[end - 3], indices[end - 2], indices[end - 1]});
    }
    return reversed;
}

// Maps each vertex to an earlier one with the same position, outward and blendPosition. Normals,
// colours and uvs may differ, as the hull does not use them.
Indices Joined(const Mesh& mesh) {
    // The vertices of one corner come from one primitive, so they are never far apart.
    constexpr std::size_t SearchLength = 200;
    Indices twins(mesh.vertices.size());
    for (std::size_t i = 0; i < twins.size(); ++i) {
        const MeshVertex& vertex = mesh.vertices[i];
        // The search starts at most 200 vertices back: at 50 for vertex 250, and at 0 for vertex
        // 5, where a plain subtraction would wrap.
        std::size_t twin = i - std::min(i, SearchLength);
        while (twin < i &&
               !(mesh.vertices[twin].position == vertex.position && mesh.vertices[twin].outward == vertex.outward &&
                 mesh.vertices[twin].blendPosition == vertex.blendPosition)) {
            ++twin;
        }
        // Taking the twin's own twin reaches past the window: if 300 matches 150, and 150 matched
        // 10, then 300 becomes 10.
        twins[i] = twin == i ? static_cast<std::uint32_t>(i) : twins[twin];
    }
    Indices joined = mesh.opaque;
    for (std::uint32_t& index : joined) index = twins[index];
    return joined;
}

} // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) {
    Indices all;
    Range* range = ranges;
    // The order must be that of the Triangles enum, which Draw uses as an index. With 6 opaque and
    // 3 translucent indices, the hull starts at 9.
    for (const Indices& part : {LastToFirst(mesh.opaque), mesh.translucent, Joined(mesh)}) {
        *range++ = {all.size(), part.size()};
        all.insert(all.end(), part.begin(), part.end());
    }

    // The vertex array records the index buffer bound while it is current, so it is bound first,
    // and Draw need not bind the indices again.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(all) * sizeof(all[0]), all.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh.vertices) * sizeof(MeshVertex), mesh.vertices.data(), GL_STATIC_DRAW);

    const VertexLayout vertex{sizeof(MeshVertex)};
    // These locations, and those from 8 on in Draw, must match the layout numbers in the mesh
    // shader.
    vertex.Floats(0, 3, offsetof(MeshVertex, position));
    vertex.Floats(1, 3, offsetof(MeshVertex, normal));
    vertex.Floats(2, 2, offsetof(MeshVertex, uv));
    vertex.Floats(3, 4, offsetof(MeshVertex, color));
    vertex.Floats(4, 2, offsetof(MeshVertex, glow));
    vertex.Floats(5, 3, offsetof(MeshVertex, outward));
    vertex.Floats(6, 3, offsetof(MeshVertex, blendPosition));
    vertex.Floats(7, 3, offsetof(MeshVertex, blendNormal));
}

void MeshBuffers::Draw(Triangles triangles, unsigned instances, int first, int count) const {
    const Range range = ranges[static_cast<int>(triangles)];
    if (range.count == 0) return;

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // OpenGL ES 3.0 cannot start at a given instance, so the attributes themselves start `first`
    // instances into the buffer.
    const VertexLayout instance{sizeof(MeshInstance), static_cast<std::size_t>(first) * sizeof(MeshInstance), true};
    for (unsigned row = 0; row < 3; ++row) instance.Floats(8 + row, 4, row * sizeof(Vec4));
    instance.Floats(11, 4, offsetof(MeshInstance, tint));
    instance.Floats(12, 4, offsetof(MeshInstance, flash));
    instance.Floats(13, 4, offsetof(MeshInstance, uvTransform));
    instance.Floats(14, 2, offsetof(MeshInstance, blend));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                            BufferOffset(range.first * sizeof(std::uint32_t)), count);
}
