/*
 * Builds the mesh of one primitive about its own origin, with its size applied but not its place
 * in the group. Round shapes turn a profile about the y axis, boxes and extrusions stack four
 * outlines, tubes carry a ring along a path, and ribbons, discs and planes are open sheets. The
 * builders hand their points to a Surface, which is roughened if the part asks for it and shaded
 * into a mesh last.
 */
#include "engine/render/model/Shapes.hpp"

#include "engine/render/model/ModelPart.hpp"
#include "engine/render/model/Outline.hpp"
#include "engine/render/model/Surface.hpp"

namespace {

using Ring = Surface::Ring;
// Pairs of radius and height.
using Profile = std::vector<Vec2>;

int Sides(const ModelPart& part, int usual) {
    return part.sides > 0 ? part.sides : usual;
}

Vec2 OnCircle(float degrees) {
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}

// Gives steps + 1 points with both ends included. A full turn therefore repeats its first point,
// which callers drop when they need a closed ring.
Profile Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    Profile profile;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back(centre + radii * OnCircle(Lerp(fromDegrees, toDegrees, t)));
    }
    return profile;
}

// Starts at +z, or is centred on it when it is less than a full turn.
Ring Circle(const ModelPart& part, int sides, Vec2 radiusAndHeight) {
    const bool full = part.arc >= 360;
    const float start = full ? 0 : -part.arc / 2;
    Ring ring;
    for (const Vec2& at : Arc({}, Vec2(radiusAndHeight.x), start, start + std::min(part.arc, 360.f), sides)) {
        // Sine goes to x and cosine to z, which puts angle 0 at +z. An arc of 90 runs from -45 to
        // 45 degrees.
        ring.push_back(Vec3(at.y, radiusAndHeight.y, at.x) * part.size);
    }
    if (full) ring.pop_back();
    return ring;
}

Surface Revolve(const ModelPart& part, int usualSides, Profile profile) {
    // An open profile is joined to the axis at both ends: a plain cylinder's two points become
    // four. A torus's profile ends where it began and is left alone, so it keeps its hole.
    if (glm::distance(profile.front(), profile.back()) > 1e-5f) {
        profile.insert(profile.begin(), Vec2(0, profile.front().y));
        profile.emplace_back(0, profile.back().y);
    }
    // Flat ends are whole polygons, which take fewer triangles than a fan from the axis.
    const bool full = part.arc >= 360;
    const bool capped = full && profile.front().x == 0 && profile.back().x == 0;
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(Circle(part, Sides(part, usualSides), point));

    Surface surface;
    if (capped) {
        // Leaves out the first and last ring, which lie on the axis with no width.
        surface.AddSolid(std::span(rings).subspan(1, rings.size() - 2));
    } else {
        surface.AddSkin(rings, full);
    }
    // A part turn has two cut sides, made of the first and the last point of each ring. They look
    // opposite ways, so one is added as a back face.
    if (!full) {
        Ring first;
        Ring last;
        for (const Ring& ring : rings) {
            first.push_back(ring.front());
            last.push_back(ring.back());
        }
        surface.AddFace(first);
        surface.AddBackFace(last);
    }
    return surface;
}

Profile CylinderProfile(const ModelPart& part) {
    // Profiles are in shares of the size, so the bevel is too: 0.1 on a cylinder 2 wide and 1 tall
    // becomes (0.05, 0.1). At 0.5 the bevels of both ends meet in the middle.
    const Vec2 bevel = glm::min(part.bevel / Vec2(std::min(part.size.x, part.size.z), part.size.y), 0.5f);
    const float top = part.taper / 2;
    if (part.bevel <= 0) return {{0.5f, -0.5f}, {top, 0.5f}};
    return {
        {0.5f - bevel.x, -0.5f}, {0.5f, bevel.y - 0.5f}, {top, 0.5f - bevel.y}, {std::max(top - bevel.x, 0.f), 0.5f}};
}

Profile TorusProfile(const ModelPart& part) {
    // Half the height, as a share of the width. A torus 2 wide and 0.5 tall gets 0.125, which the
    // size turns back into 0.25 across, the same as its half height. Moving the centre in by this
    // much keeps the outer edge at 0.5.
    const float radius = part.size.y / part.size.x / 2;
    return Arc({0.5f - radius, 0}, {radius, 0.5f}, -90, 270, std::clamp(Sides(part, 14) * 3 / 7, 4, 8));
}

Ring Level(std::span<const Vec2> points, Vec3 size) {
    Ring ring;
    for (const Vec2& point : points) ring.emplace_back(point.x * size.x, 0, point.y * size.z);
    return ring;
}

Ring Rectangle(Vec3 size) {
    // In this order the corners face up, as Offset needs for outwards to be outwards.
    return Level(std::array<Vec2, 4>{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}}, size);
}

// `wall` is the outline at half height, `lid` that of the bevelled top and bottom.
Surface Prism(const ModelPart& part, const Ring& wall, const Ring& lid) {
    const float half = part.size.y / 2;
    // A bevel of more than half the height stops at the middle, where the two wall rings coincide.
    const float shoulder = std::max(half - part.bevel, 0.f);
    std::vector<Ring> rings;
    for (const auto& [outline, y] : {std::pair(lid, -half), {wall, -shoulder}, {wall, shoulder}, {lid, half}}) {
        // The share of the height runs from 0 at the bottom to 1 at the top. With a taper of 0.5,
        // a ring three quarters up is scaled by 0.625.
        const float scale = Lerp(1.f, part.taper, y / part.size.y + 0.5f);
        Ring& ring = rings.emplace_back();
        for (const Vec3& point : outline) ring.emplace_back(point.x * scale, y, point.z * scale);
    }
    Surface surface;
    surface.AddSolid(rings);
    return surface;
}

Surface Extrude(const ModelPart& part, Ring outline) {
    // An outline drawn the other way round is reversed before anything else, since a negative
    // offset shrinks only one that faces up.
    if (Outline::AreaVector(outline).y < 0) std::ranges::reverse(outline);
    outline = Outline::Rounded(outline, part.rounding, Sides(part, 3), true);
    // The lid is made from the rounded outline, which Offset moves point by point, so wall and lid
    // have equally many points.
    return Prism(part, outline, Outline::Offset(outline, -part.bevel, true));
}

Surface Box(const ModelPart& part) {
    if (part.rounding > 0 || part.bevel <= 0) return Extrude(part, Rectangle(part.size));

    // Staying below half a side keeps the cuts of two corners apart. Rounded drops points that
    // coincide, and the wall would then no longer pair with the lid.
    const float bevel = std::min({part.bevel, part.size.x * 0.49f, part.size.z * 0.49f});
    Ring lid;
    // Each corner goes in twice, to match the two points that one-step rounding makes of it in the
    // wall: 8 in each outline.
    for (const Vec3& corner : Rectangle(part.size - 2 * bevel)) lid.insert(lid.end(), 2, corner);
    return Prism(part, Outline::Rounded(Rectangle(part.size), bevel, 1, true), lid);
}

Surface Tube(const ModelPart& part) {
    const Ring path = Outline::Rounded(part.path, part.rounding, 3, false);
    const int sides = Sides(part, 6);
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);

    std::vector<Ring> rings;
    float travelled = 0;
    // A first guess from the overall direction, straightened against the path at each ring below.
    Vec3 across = LookRotation(path.back() - path.front()) * Direction::Right;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 in = path[i] - path[i > 0 ? i - 1 : 0];
        // Halfway between the directions in and out. At the path's ends one of them is zero and
        // the other counts alone.
        const Vec3 along = Normalized(Normalized(in) + Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]));
        // Carried from ring to ring, so that the tube does not twist.
        across = Normalized(across - along * glm::dot(across, along));
        // Nothing is left of `across` where the tube runs along it, so a new one is chosen from
        // the direction.
        if (across == Vec3()) across = LookRotation(along) * Direction::Right;

        travelled += Length(in);
        const float radius = part.width / 2 * Lerp(1.f, part.taper, travelled / std::max(length, 1e-6f));
        Ring& ring = rings.emplace_back();
        for (const Vec2& at : Arc({}, Vec2(radius), 0, 360, sides)) {
            // The size scales the finished point, so it stretches the tube's thickness along with
            // its path.
            ring.push_back((path[i] + across * at.x + glm::cross(along, across) * at.y) * part.size);
        }
        ring.pop_back();
    }
    Surface surface;
    surface.AddSolid(rings);
    return surface;
}

Surface Ribbon(const ModelPart& part) {
    // The size is applied to the line before the edges are offset, so a ribbon's `width` is not
    // scaled by it.
    const Ring line = Outline::Rounded(Level(part.Points(), part.size), part.rounding, Sides(part, 8), false);
    Surface surface;
    surface.AddSkin(
        std::array{Outline::Offset(line, part.width / 2, false), Outline::Offset(line, -part.width / 2, false)}, false);
    return surface;
}

Surface Sheet(Ring outline, bool fromCentre = false) {
    // Adds the origin as a last corner, which makes a part-turn disc a slice of pie rather than a
    // piece cut off by a straight line.
    if (fromCentre) outline.emplace_back();
    Surface surface;
    surface.AddFace(outline);
    return surface;
}

Surface SurfaceOf(const ModelPart& part) {
    switch (part.shape) {
        case Shape::Group: return {};
        case Shape::Box: return Box(part);
        case Shape::Sphere:
            // Profiles run from the bottom up. The usual 12 sides give 7 steps from pole to pole.
            return Revolve(part, 12, Arc({}, Vec2(0.5f), -90, 90, std::max(3, Sides(part, 12) * 3 / 5)));
        // The upper half of a sphere: its base lies at the origin and its top at half of `size.y`.
        case Shape::Dome: return Revolve(part, 12, Arc({}, Vec2(0.5f), 0, 90, std::max(2, Sides(part, 12) / 3)));
        case Shape::Cylinder: return Revolve(part, 12, CylinderProfile(part));
        case Shape::Cone: return Revolve(part, 12, {{0.5f, -0.5f}, {0, 0.5f}});
        case Shape::Torus: return Revolve(part, 14, TorusProfile(part));
        case Shape::Gem: return Revolve(part, 6, {{0, -0.5f}, {0.5f, -0.22f}, {part.taper / 2, 0.2f}, {0, 0.5f}});
        case Shape::Lathe: return Revolve(part, 12, part.Points());
        case Shape::Extrude: return Extrude(part, Level(part.Points(), part.size));
        case Shape::Tube: return Tube(part);
        case Shape::Ribbon: return Ribbon(part);
        case Shape::Disc: return Sheet(Circle(part, Sides(part, 16), {0.5f, 0}), part.arc < 360);
        case Shape::Plane: return Sheet(Rectangle(part.size));
    }
    return {};
}

float CreaseDegrees(const ModelPart& part, bool flat) {
    if (flat || part.shape == Shape::Gem) return 0;
    const bool round = part.shape == Shape::Sphere || part.shape == Shape::Dome || part.shape == Shape::Tube;
    if (part.shape == Shape::Torus) return 95;
    return round ? 75 : 57;
}

} // namespace

Mesh BuildShape(const ModelPart& part, bool flat) {
    Surface surface = SurfaceOf(part);
    if (part.rough > 0) {
        // Seeded by what the file says, so that a part keeps its shape when its neighbours are edited.
        const float trait = glm::dot(part.position + part.size * 3.f, Vec3(7919, 613, 4051));
        // Position (1, 0, 0) and size (1, 1, 1) give 45668. Parts that agree in both get the same
        // seed, whatever their groups.
        surface.Roughen(part.rough, static_cast<std::uint64_t>(std::llround(trait)));
    }
    return surface.Shade(CreaseDegrees(part, flat));
}
