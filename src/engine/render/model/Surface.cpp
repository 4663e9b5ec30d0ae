/*
 * Gathers polygons over a shared list of corners and turns them into a shaded mesh. The adding
 * methods all end in `AddFace`, which stores a face as indices into `points`. That sharing lets
 * `Roughen` move a corner without opening a crack, and lets `Shade` find the faces that meet
 * there. Add the faces first, then roughen, then shade.
 */
#include "engine/render/model/Surface.hpp"

#include "engine/core/Random.hpp"
#include "engine/render/model/Outline.hpp"

namespace {

// Of any length: the faces of small parts have areas far below what `Normalized` takes for zero.
Vec3 UnitVector(Vec3 v) {
    return v == Vec3() ? v : v / Length(v);
}

Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

// Moves all these planes out by about one unit.
Vec3 Outward(std::span<const Vec3> faceAreas) {
    Vec3 sum;
    for (const Vec3& area : faceAreas) sum += UnitVector(area);
    const Vec3 direction = Normalized(sum);
    // The mean of the unit normals shortens as the faces spread, and the division makes up for it:
    // two faces at right angles give 0.71, so a length of 1.41 that moves both planes by 1. The
    // floor limits spikes: a cube's corner gives 0.58 but gets a length of 1.54, not 1.73.
    return direction / std::max(Length(sum) / static_cast<float>(faceAreas.size()), 0.65f);
}

} // namespace

std::size_t Surface::CornerAt(Vec3 position) {
    // Rounds to a grid of 1/20000, so corners that differ by a rounding error get one key. The
    // first position is kept.
    const Vec3 fine = position * 20000.f;
    const auto [entry, isNew] =
        pointIndices.try_emplace({std::lround(fine.x), std::lround(fine.y), std::lround(fine.z)}, points.size());
    if (isNew) points.push_back(position);
    return entry->second;
}

Surface::Ring Surface::Positions(const std::vector<std::size_t>& face) const {
    Ring positions;
    for (const std::size_t corner : face) positions.push_back(points[corner]);
    return positions;
}

void Surface::AddFace(std::span<const Vec3> corners) {
    std::vector<std::size_t> face;
    for (const Vec3& position : corners) {
        const std::size_t corner = CornerAt(position);
        // A quad with one collapsed edge thus becomes a triangle.
        if (!std::ranges::count(face, corner)) face.push_back(corner);
    }
    if (Length(Outline::AreaVector(Positions(face))) > 1e-9f) faces.push_back(std::move(face));
}

void Surface::AddBackFace(Ring corners) {
    std::ranges::reverse(corners);
    AddFace(corners);
}

void Surface::AddSkin(std::span<const Ring> rings, bool closed) {
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& below = rings[level - 1];
        const Ring& above = rings[level];
        for (std::size_t i = 0; i + (closed ? 0 : 1) < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            AddFace(std::array{below[i], below[next], above[next], above[i]});
        }
    }
}

void Surface::AddSolid(std::span<const Ring> rings) {
    // The first ring faces the next one, into the solid, so its cap is turned round.
    AddBackFace(rings.front());
    AddSkin(rings, true);
    AddFace(rings.back());
}

void Surface::Roughen(float amount, std::uint64_t seed) {
    // Measured before any corner moves. With an amount of 0.1, a shape 2 wide shifts its corners
    // by at most 0.1 either way in x.
    const Vec3 reach = BoundsOf(points).Size() * amount / 2.f;
    RandomStream random(seed);
    for (Vec3& point : points) {
        point += Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)} * reach;
    }
}

Mesh Surface::Shade(float creaseDegrees) const {
    std::vector<std::vector<Vec3>> areasAt(points.size());
    for (const auto& face : faces) {
        const Vec3 area = Outline::AreaVector(Positions(face));
        for (const std::size_t corner : face) areasAt[corner].push_back(area);
    }

    Mesh mesh;
    mesh.bounds = BoundsOf(points);
    // The allowance keeps faces of one plane together at a crease of 0 degrees, when rounding puts
    // their dot product just below 1.
    const float crease = std::cos(creaseDegrees * DegToRad) - 1e-4f;
    std::vector<std::vector<std::uint32_t>> verticesAt(points.size());
    const auto vertexFor = [&](std::size_t corner, Vec3 faceNormal) {
        Vec3 sum;
        for (const Vec3& area : areasAt[corner]) {
            if (glm::dot(UnitVector(area), faceNormal) >= crease) sum += area;
        }
        const Vec3 normal = UnitVector(sum);
        for (const std::uint32_t known : verticesAt[corner]) {
            if (glm::dot(mesh.vertices[known].normal, normal) > 0.999f) return known;
        }
        const Vec3 across = (points[corner] - mesh.bounds.min) / glm::max(mesh.bounds.Size(), 1e-6f);
        // `outward` counts all faces at the corner, whatever the crease, so vertices that a crease
        // splits still move out together.
        mesh.vertices.push_back({.position = points[corner],
                                 .normal = normal,
                                 .uv = {across.x, across.z},
                                 .outward = Outward(areasAt[corner])});
        return verticesAt[corner].emplace_back(static_cast<std::uint32_t>(mesh.vertices.size() - 1));
    };

    for (const auto& face : faces) {
        const Ring polygon = Positions(face);
        const Vec3 faceNormal = UnitVector(Outline::AreaVector(polygon));
        for (const auto& triangle : Outline::Triangulate(polygon)) {
            for (const std::size_t index : triangle) mesh.opaque.push_back(vertexFor(face[index], faceNormal));
        }
    }
    return mesh;
}
