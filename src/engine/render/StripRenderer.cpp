/*
 * Builds a textured band along a line of points. DrawStrip drops repeated points, measures the
 * length, then walks the points once, placing a left and a right vertex at each and joining them
 * to the previous pair. Width and colour follow the share of the length travelled.
 */
#include "engine/render/StripRenderer.hpp"

namespace {

// A sharp corner would otherwise reach out without limit.
constexpr float LongestMitre = 1.6f;

// A segment without length has no direction to normalize, and a strip made of such segments would
// divide by zero.
std::vector<Vec3> WithoutRepeats(std::span<const Vec3> points) {
    std::vector<Vec3> kept;
    for (const Vec3& point : points) {
        if (kept.empty() || Distance(kept.back(), point) > 1e-4f) kept.push_back(point);
    }
    return kept;
}

// From the middle of a band one unit wide to its left edge, where it turns from `in` to `out`.
Vec3 HalfAcross(Vec3 in, Vec3 out, Vec3 viewDirection) {
    const Vec3 before = Normalized(glm::cross(viewDirection, in));
    const Vec3 mitre = Normalized(before + Normalized(glm::cross(viewDirection, out)));
    // Dividing by the cosine of half the turn keeps the band's width even round a corner. A right
    // angle gives 0.5 / 0.707 = 0.707; sharper turns stop at 0.5 * 1.6 = 0.8.
    return mitre * 0.5f / std::max(glm::dot(mitre, before), 1 / LongestMitre);
}

} // namespace

void StripRenderer::DrawStrip(DrawList& list, const Viewpoint& view, std::span<const Vec3> worldPoints,
                              bool closed) const {
    std::vector<Vec3> points = WithoutRepeats(worldPoints);
    if (points.size() < 2) return;
    // Repeating the first point at the end makes the closing segment an ordinary one.
    if (closed && Distance(points.front(), points.back()) > 1e-4f) points.push_back(points.front());

    const std::size_t last = points.size() - 1;
    float length = 0;
    for (std::size_t i = 0; i < last; ++i) length += Distance(points[i], points[i + 1]);

    std::vector<DrawVertex> triangles;
    DrawVertex lastLeft;
    DrawVertex lastRight;
    float travelled = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        // Segments before and after the point, by the index of their first point. An open end uses
        // its one segment twice. A closed triangle has four points, so `last` is 3, and its first
        // and last points both join segments 2 and 0, which makes the seam meet.
        const std::size_t in = i > 0 ? i - 1 : closed ? last - 1 : 0;
        const std::size_t out = i < last ? i : closed ? 0 : last - 1;
        if (i > 0) travelled += Distance(points[i - 1], points[i]);

        const float t = travelled / length;
        const Vec3 across = Lerp(startWidth, endWidth, t) * widthMultiplier *
                            HalfAcross(points[in + 1] - points[in], points[out + 1] - points[out],
                                       flat ? -Direction::Up : view.DirectionTo(points[i]));
        // Tiled textures advance with world distance and so pass 1; otherwise the texture
        // stretches once over the strip, before scale and offset.
        const float u = tiled ? travelled : t;
        const Color color = Lerp(startColor, endColor, t);
        const DrawVertex left{points[i] + across, Vec2(u, 1) * textureScale + textureOffset, color};
        const DrawVertex right{points[i] - across, Vec2(u, 0) * textureScale + textureOffset, color};
        if (i > 0) triangles.insert(triangles.end(), {lastRight, right, left, lastRight, left, lastLeft});
        lastLeft = left;
        lastRight = right;
    }
    list.SetBlend(blend);
    list.AddTiledTriangles(triangles, texture.Get());
}
