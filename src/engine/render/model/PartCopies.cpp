/*
 * Works out where the copies of a part stand: its own row first, then a mirrored twin, a ring
 * about the y axis and a scattering. Each later step repeats the whole list so far at each of its
 * placements, so the counts multiply: a row of 3, mirrored, in a ring of 4 makes 24 copies.
 * Resting and fully blended placements are carried along side by side.
 */
#include "engine/render/model/PartCopies.hpp"

#include "engine/core/Random.hpp"
#include "engine/render/model/ModelPart.hpp"
#include "engine/render/model/Outline.hpp"

namespace {

constexpr int TriesPerCopy = 30;

PartCopy Placement(const Mat4& matrix, float shade = 1) {
    // Mirroring, ringing and scattering move both shapes alike, so the same matrix serves for
    // both.
    return {matrix, matrix, shade};
}

// Every copy at every placement.
std::vector<PartCopy> Multiply(const std::vector<PartCopy>& placements, const std::vector<PartCopy>& copies) {
    std::vector<PartCopy> all;
    for (const PartCopy& outer : placements) {
        for (const PartCopy& inner : copies) {
            all.push_back({outer.matrix * inner.matrix, outer.matrix * inner.blendMatrix, outer.shade * inner.shade});
        }
    }
    return all;
}

std::vector<PartCopy> Row(const ModelPart& part, Vec3 position) {
    const PartBlend blend = part.blend.value_or(PartBlend());
    // A primitive is built at its size; a group is scaled by it.
    Vec3 scale = part.shape == Shape::Group ? part.size : Vec3(1);
    Quat heading;
    std::vector<PartCopy> row;
    for (int i = 0; i < part.repeat.count; ++i) {
        // The part's own rotation turns each copy but not the direction of the row.
        const Quat rotation = heading * part.rotation;
        row.push_back({Compose(position, rotation, scale),
                       Compose(position + blend.move, Euler(blend.turn) * rotation, scale * blend.scale)});
        // The step follows the heading before this copy's turn is added. A move of (1, 0, 0) with
        // a turn of 90 about y thus sets four copies on the corners of a square.
        position += heading * part.repeat.move;
        heading = heading * Euler(part.repeat.turn);
        scale *= part.repeat.scale;
    }
    return row;
}

std::vector<PartCopy> Ring(int count) {
    std::vector<PartCopy> ring;
    for (int i = 0; i < count; ++i) {
        const float degrees = 360 * static_cast<float>(i) / static_cast<float>(count);
        ring.push_back(Placement(Compose({}, Euler(0, degrees, 0), Vec3(1))));
    }
    return ring;
}

std::vector<PartCopy> Scatter(const PartScatter& scatter, Vec3 centre) {
    // The order of the draws below decides the layout, so one draw more or less changes whatever
    // comes after it.
    RandomStream random(static_cast<std::uint64_t>(scatter.seed));
    std::vector<Vec3> places;
    // Listed places are taken as they are, even close to each other or to `avoid`, but strewn
    // copies keep their spacing from them.
    for (const Vec3& place : scatter.places) places.push_back(centre + place);

    // Ends after 30 tries per wanted copy, so a crowded area gets fewer than `count` instead of
    // looping for ever.
    for (int strewn = 0, tries = 0; strewn < scatter.count && tries < scatter.count * TriesPerCopy; ++tries) {
        const Vec2 offset = Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * scatter.area;
        const Vec3 place = centre + Vec3(offset.x, 0, offset.y);
        const auto crowds = [&](Vec3 other) { return Distance(place, other) < scatter.spacing; };
        if (scatter.avoid && Outline::DistanceToLine({place.x, place.z}, scatter.avoid->points) < scatter.clearance)
            continue;
        if (std::ranges::any_of(places, crowds)) continue;
        places.push_back(place);
        ++strewn;
    }

    std::vector<PartCopy> placements;
    for (const Vec3& place : places) {
        const Quat heading = Euler(0, random.Range(0.f, 360.f), 0);
        const Vec3 scale(random.Range(scatter.scale.x, scatter.scale.y));
        placements.push_back(
            Placement(Compose(place, heading, scale), 1 + random.Range(-scatter.shade, scatter.shade)));
    }
    return placements;
}

} // namespace

std::vector<PartCopy> CopiesOf(const ModelPart& part) {
    // Scattered copies turn and grow about their own spot on the ground.
    const Vec3 centre = part.scatter ? Vec3(part.position.x, 0, part.position.z) : Vec3();
    std::vector<PartCopy> copies = Row(part, part.position - centre);
    // The identity keeps the original beside its twin. For a scattered part the mirror and the
    // ring work about the spot, as the centre has been taken off the position; its height stays in
    // the row.
    if (part.mirror) copies = Multiply({PartCopy(), Placement(Compose({}, {}, {-1, 1, 1}))}, copies);
    if (part.ring > 1) copies = Multiply(Ring(part.ring), copies);
    if (part.scatter) copies = Multiply(Scatter(*part.scatter, centre), copies);
    return copies;
}
