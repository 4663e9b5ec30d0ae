#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.hpp"
#include "engine/content/Fields.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class Model;

enum class Shape { Group, Box, Sphere, Dome, Cylinder, Cone, Torus, Gem, Lathe, Extrude, Tube, Ribbon, Disc, Plane };
ENUM_NAMES(Shape, Group, Box, Sphere, Dome, Cylinder, Cone, Torus, Gem, Lathe, Extrude, Tube, Ribbon, Disc, Plane)

// Colours by name. A value is "#rrggbb" or another name.
using Palette = std::map<std::string, std::string>;

// A line of x, z points that several parts or models share, such as a road's.
struct Course : Asset {
    std::vector<Vec2> points;

    RECORD_FIELDS(Course, points)
};

// Copies in a row, each one step on from the last.
struct PartRepeat {
    int count = 1;
    Vec3 move;
    Vec3 turn;
    float scale = 1;

    RECORD_FIELDS(PartRepeat, count, move, turn, scale)
};

// Copies with a random heading and scale: one at each of `places`, and up to `count` strewn over `area`.
struct PartScatter {
    std::vector<Vec3> places;
    int count = 0;
    Vec2 area;         // x by z, centred on the part's position
    float spacing = 0; // between strewn copies
    Ref<Course> avoid; // they keep `clearance` from it
    float clearance = 0;
    Vec2 scale{1, 1}; // least and most
    float shade = 0;  // each copy is up to this much lighter or darker
    int seed = 1;

    RECORD_FIELDS(PartScatter, places, count, area, spacing, avoid, clearance, scale, shade, seed)
};

// Where a part is at full blend weight: moved, and turned and scaled about its own position.
struct PartBlend {
    Vec3 move;
    Vec3 turn;
    Vec3 scale{1, 1, 1};

    RECORD_FIELDS(PartBlend, move, turn, scale)
};

// One primitive of a model, or a group of parts. docs/art.md describes the fields.
struct ModelPart {
    Shape shape = Shape::Group;
    Vec3 position;
    Quat rotation;
    Vec3 size{1, 1, 1};

    std::string color; // empty: the group's
    std::string topColor;
    float glow = 0;
    float gloss = 0;
    bool flat = false;

    int sides = 0; // 0: the shape's usual number
    float bevel = 0;
    float taper = 1;
    float arc = 360;
    float rough = 0;
    float width = 0.1f;
    float rounding = 0;
    std::vector<Vec2> points;
    Ref<Course> course; // in place of `points`
    std::vector<Vec3> path;

    std::vector<ModelPart> parts;
    Ref<Model> model;
    Palette palette;

    bool mirror = false;
    int ring = 1;
    PartRepeat repeat;
    std::optional<PartScatter> scatter;
    std::optional<PartBlend> blend;

    const std::vector<Vec2>& Points() const { return course ? course->points : points; }

    RECORD_FIELDS(ModelPart, shape, position, rotation, size, color, topColor, glow, gloss, flat, sides, bevel, taper,
                  arc, rough, width, rounding, points, course, path, parts, model, palette, mirror, ring, repeat,
                  scatter, blend)
};
