/*
 * Turns a model's tree of parts into one mesh, and checks the same tree for mistakes. Both walks
 * go down through child parts and nested models and derive a new Style at each step, so that
 * names, colours and nesting depth follow the same rules in both. Baking also multiplies the
 * placements on the way down and appends a part's shape once per copy. The finished mesh stays
 * with the model, and later calls return it as it is.
 */
#include "engine/render/model/Model.hpp"

#include <unordered_map>

#include <fmt/core.h>
#include <glm/mat3x3.hpp>

#include "engine/core/Errors.hpp"
#include "engine/render/model/PartCopies.hpp"
#include "engine/render/model/Shapes.hpp"

namespace {

constexpr int DeepestNesting = 24;

// What a part inherits from the groups and models around it.
struct Style {
    const Model* model = nullptr;
    std::map<std::string, Color> overrides;
    Color color;
    float glow = 0;
    float gloss = 0;
    bool flat = false;
    int depth = 0;

    // Tries a literal first, then the overrides of the surrounding parts, then the palettes from
    // `model` along `paletteFrom`. A palette's value may be another name, which starts the search
    // over. `hops` counts both kinds of step, so two names that point at each other end in the
    // error after 24 hops instead of recursing for ever.
    Color Resolve(const std::string& name, int hops = 0) const {
        if (const auto literal = Color::Parse(name)) return *literal;
        if (const auto found = overrides.find(name); found != overrides.end()) return found->second;
        for (const Model* owner = model; owner && hops < DeepestNesting; owner = owner->paletteFrom.Get(), ++hops) {
            const auto found = owner->palette.find(name);
            if (found != owner->palette.end()) return Resolve(found->second, hops + 1);
        }
        throw ContentError(fmt::format("\"{}\" is neither a colour nor in the palette", name));
    }

    Style Within(const ModelPart& part) const {
        // Plain groups count as well as nested models: parts may stand 25 levels deep, and the
        // 26th throws.
        if (depth > DeepestNesting) throw ContentError("a model contains itself");
        Style inner = *this;
        // Values are looked up in the outer style, so entries of one palette do not see each
        // other: {wall: roof, roof: wall} swaps the two outer colours. The part's own `color`
        // comes after and does see them.
        for (const auto& [name, value] : part.palette) inner.overrides[name] = Resolve(value);
        if (!part.color.empty()) inner.color = inner.Resolve(part.color);
        // The stronger of group and part wins, so a part can add glow or gloss but not take away
        // what its group has. `flat` too can only be switched on.
        inner.glow = std::max(glow, part.glow);
        inner.gloss = std::max(gloss, part.gloss);
        inner.flat = flat || part.flat;
        ++inner.depth;
        return inner;
    }

    // The overrides stay, and they win over the nested model's own palette, which lets a part
    // recolour the model it places. Depth is left to the parts inside, which add to it themselves.
    Style Within(const Model& nested) const {
        Style inner = *this;
        inner.model = &nested;
        return inner;
    }
};

void Check(const ModelPart& part, const Style& outer) {
    const Style style = outer.Within(part);
    // The colour is not needed here; the call is made because it throws for an unknown name.
    if (!part.topColor.empty()) style.Resolve(part.topColor);

    const std::size_t needed = part.shape == Shape::Extrude ? 3 : 2;
    const bool takesPoints = part.shape == Shape::Extrude || part.shape == Shape::Lathe || part.shape == Shape::Ribbon;
    if (takesPoints && part.Points().size() < needed) throw ContentError("a part has too few points for its shape");
    if (part.shape == Shape::Tube && part.path.size() < 2) throw ContentError("a Tube needs a path of two points");
    if (part.shape == Shape::Group && part.parts.empty() && !part.model) {
        throw ContentError("a part needs a shape, parts or a model");
    }

    for (const ModelPart& child : part.parts) Check(child, style);
    if (!part.model) return;
    for (const ModelPart& child : part.model->parts) Check(child, style.Within(*part.model));
}

// Turns normals along with a transform that may stretch or mirror.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    // Cofactors over the determinant are the inverse transpose, which keeps normals at right
    // angles to a stretched surface: a scale of (2, 1, 1) becomes (0.5, 1, 1). A matrix that
    // flattens space has no inverse and gives the identity.
    const glm::mat3 cofactors{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
    const float determinant = glm::dot(m[0], cofactors[0]);
    return determinant == 0 ? glm::mat3(1) : cofactors / determinant;
}

class Baker {
public:
    // Recurses once per copy, so a ring of 6 that holds a ring of 4 adds the inner shape 24 times.
    // The group's matrix stands on the left because a copy is given in its group's space.
    void Add(const ModelPart& part, const Style& outer, const PartCopy& group) {
        const Style style = outer.Within(part);
        mesh.hasBlendShape |= part.blend.has_value();
        for (const PartCopy& copy : CopiesOf(part)) {
            const PartCopy placed{group.matrix * copy.matrix, group.blendMatrix * copy.blendMatrix,
                                  group.shade * copy.shade};
            if (part.shape != Shape::Group) AddShape(part, style, placed);
            for (const ModelPart& child : part.parts) Add(child, style, placed);
            if (!part.model) continue;
            for (const ModelPart& child : part.model->parts) Add(child, style.Within(*part.model), placed);
        }
    }

    Mesh mesh;

private:
    void AddShape(const ModelPart& part, const Style& style, const PartCopy& placed) {
        // Built once per part and flatness, however many copies there are. Both are needed as key,
        // since a nested model can be placed by a flat part and by a smooth one. The key is the
        // part's address, so parts must not move during a bake.
        Mesh& shape = shapes[style.flat][&part];
        if (shape.vertices.empty()) shape = BuildShape(part, style.flat);

        const Color top = part.topColor.empty() ? style.color : style.Resolve(part.topColor);
        const glm::mat3 turn = NormalMatrix(placed.matrix);
        const glm::mat3 blendTurn = NormalMatrix(placed.blendMatrix);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const MeshVertex& vertex : shape.vertices) {
            // 0 at the shape's lowest vertex and 1 at its highest, measured before placement, so
            // the gradient turns with the part. The floor avoids a division by zero for a level
            // shape, which gets `style.color` throughout.
            const float height = (vertex.position.y - shape.bounds.min.y) / std::max(shape.bounds.Size().y, 1e-6f);
            const MeshVertex& added = mesh.vertices.emplace_back(MeshVertex{
                .position = placed.matrix * Vec4(vertex.position, 1),
                .normal = Normalized(turn * vertex.normal),
                .uv = vertex.uv,
                .color = Lerp(style.color, top, height) * Color{placed.shade, placed.shade, placed.shade},
                .glow = style.glow,
                .gloss = style.gloss,
                .outward = Normalized(turn * vertex.outward) * Length(vertex.outward),
                .blendPosition = placed.blendMatrix * Vec4(vertex.position, 1),
                .blendNormal = Normalized(blendTurn * vertex.normal),
            });
            mesh.bounds.Include(added.position);
            mesh.bounds.Include(added.blendPosition);
        }
        mesh.hasGloss |= style.gloss > 0;

        // A mirroring placement would leave the triangles facing inwards. Reading the indices
        // backwards turns each one round: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
        const bool mirrored = glm::dot(turn[0], glm::cross(turn[1], turn[2])) < 0;
        // One see-through end of the gradient is enough to make the whole part translucent.
        std::vector<std::uint32_t>& indices = std::min(style.color.a, top.a) < 1 ? mesh.translucent : mesh.opaque;
        for (std::size_t i = 0; i < shape.opaque.size(); ++i) {
            indices.push_back(first + shape.opaque[mirrored ? shape.opaque.size() - 1 - i : i]);
        }
    }

    // Smooth and flat.
    std::unordered_map<const ModelPart*, Mesh> shapes[2];
};

} // namespace

const Mesh& Model::Baked() const {
    if (!mesh) {
        Baker baker;
        for (const ModelPart& part : parts) baker.Add(part, {.model = this}, {});
        // Stored only after the last part, so an exception on the way leaves `mesh` empty and the
        // next call bakes again.
        mesh = std::move(baker.mesh);
    }
    return *mesh;
}

void Model::Validate() const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        try {
            Check(parts[i], {.model = this});
        } catch (const ContentError& error) {
            // The index is that of the top-level part, even when the mistake lies in a child or a
            // nested model.
            throw ContentError(fmt::format("parts[{}]: {}", i, error.what()));
        }
    }
}
