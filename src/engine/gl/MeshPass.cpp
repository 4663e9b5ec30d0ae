/*
 * Turns placed meshes into Items and draws them in a fixed order: shadow map, solid untextured
 * meshes, outlines, then whatever needs blending. The Items sit in one vector, and each pass works
 * on a list of pointers into it, so that vector may change only between passes. DrawItems serves
 * every pass: it uploads the instances, merges neighbours and switches programs. The passes hand
 * GL state such as culling, blending and depth writes on to one another, so their order matters.
 */
#include "engine/gl/MeshPass.hpp"

#include <tuple>

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>

#include "engine/gl/RenderTarget.hpp"
#include "engine/gl/TextureStore.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/model/Model.hpp"

using Triangles = MeshBuffers::Triangles;

struct MeshPass::Item {
    const Mesh* mesh;
    const MeshBuffers* buffers;
    unsigned texture;
    unsigned features;
    bool mirrored;
    bool castsShadow;
    bool solid;
    Mat4 matrix;
    float distance;
    MeshInstance instance;

    // Whatever needs its own GL state or buffers is in the key. Tint, flash, outline and matrix
    // travel with each instance and may differ within a batch.
    auto BatchKey() const { return std::tuple(buffers, texture, features, mirrored); }

    // False only if all eight corners of the box lie beyond the same side of the view. A box near
    // a corner of the view may pass though unseen, and near and far are not tested.
    bool IsWithin(const Mat4& toClip) const {
        const Mat4 local = toClip * matrix;
        // One bit for each side, kept while every corner so far is beyond it. With w = 1 and y =
        // 0, corners at x = -3 keep bit 0, and a single one at x = 0 clears it, so the item counts
        // as within.
        unsigned beyondAll = 0xf;
        for (int i = 0; i < 8 && beyondAll; ++i) {
            const Vec4 p = local * Vec4(mesh->bounds.Corner(i), 1);
            beyondAll &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3;
        }
        return !beyondAll;
    }
};

namespace {

// The result points into `items`, which must outlive it and stay unchanged meanwhile.
template <class Item, class Test>
std::vector<const Item*> Select(const std::vector<Item>& items, Test test) {
    std::vector<const Item*> chosen;
    for (const Item& item : items) {
        if (test(item)) chosen.push_back(&item);
    }
    return chosen;
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

MeshInstance PlacedMesh::Instance() const {
    // The columns of the transpose are the rows of the matrix. The fourth row is left out, as the
    // shader needs just three to place a point.
    const Mat4 rows = glm::transpose(matrix);
    // A weight of 50 gives 0.5. Without a blend shape the result is 0, which also keeps MakeItem
    // from asking for that shader feature.
    const float blend = renderer->model->Baked().hasBlendShape ? Clamp01(renderer->blendWeight / 100) : 0;
    return {{rows[0], rows[1], rows[2]},
            renderer->tint,
            renderer->flash,
            {renderer->textureScale, renderer->textureOffset},
            blend,
            outline};
}

// `software` is declared before `shadowMap`, so it is already set when the size is chosen.
MeshPass::MeshPass(TextureStore& textures) : textures(textures), shadowMap(software ? 1024 : 2048) {}

MeshPass::Item MeshPass::MakeItem(const PlacedMesh& placed, const MeshView& view) {
    const MeshRenderer& renderer = *placed.renderer;
    const Mesh& mesh = renderer.model->Baked();
    const MeshInstance instance = placed.Instance();
    // A mirroring matrix, such as a scale of (-1, 1, 1), has a negative determinant and turns the
    // winding around. The distance is measured along the view direction from the world's origin,
    // not from the camera, which is enough for sorting.
    return {
        .mesh = &mesh,
        .buffers = &buffers.Get(*renderer.model, [&] { return MeshBuffers(mesh); }),
        .texture = renderer.texture ? textures.Tiled(*renderer.texture) : 0,
        .features = (instance.blend > 0 ? MeshShaders::BlendShape : 0u) |
                    (renderer.texture ? MeshShaders::Textured : 0u) | (mesh.hasGloss ? MeshShaders::Glossy : 0u),
        .mirrored = glm::determinant(glm::mat3(placed.matrix)) < 0,
        .castsShadow = renderer.castsShadow && renderer.tint.a > 0.5f,
        .solid = renderer.tint.a >= 1,
        .matrix = placed.matrix,
        .distance = glm::dot(Vec3(placed.matrix[3]), view.forward),
        .instance = instance,
    };
}

void MeshPass::Draw(std::span<const PlacedMesh> meshes, const MeshView& view, const RenderTarget& target) {
    Draw(meshes, view, [&](const ShadowMap&) { target.BeginMeshes(view.clearColor); });
    target.FinishMeshes();
}

void MeshPass::Draw(std::span<const PlacedMesh> meshes, const MeshView& view,
                    const std::function<void(const ShadowMap&)>& begin) {
    std::vector<Item> items;
    items.reserve(meshes.size());
    for (const PlacedMesh& placed : meshes) {
        if (placed.renderer->tint.a > 0 && !placed.renderer->model->Baked().bounds.IsEmpty()) {
            items.push_back(MakeItem(placed, view));
        }
    }
    // Small things first: they hide parts of the ground, which then need no shading.
    std::ranges::stable_sort(items, {}, [](const Item& item) {
        // The size is the model's own, before its matrix. The other keys bring like items
        // together, so that DrawItems can batch them.
        return std::tuple(SqrLength(item.mesh->bounds.Size()), item.mesh->vertices.size(), item.texture, item.features);
    });

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // This comes before the culling below, as something out of view can still cast a shadow into
    // it.
    DrawShadows(items, view);
    const unsigned shadowKind = software && !view.softShadows ? MeshShaders::Shadowed : MeshShaders::SoftShadows;
    const unsigned lit = view.lighting.shadows ? shadowKind : 0;
    std::erase_if(items, [&](const Item& item) { return !item.IsWithin(view.toClip); });

    begin(shadowMap);
    DrawItems(Select(items, [](const Item& item) { return item.solid && !item.texture; }), Triangles::Opaque, lit,
              view);
    // Only the far sides of the swollen hull are drawn. The mesh's depth hides them except where
    // they stick out around it.
    glCullFace(GL_FRONT);
    DrawItems(Select(items, [](const Item& item) { return item.solid && item.instance.outline > 0; }), Triangles::Hull,
              MeshShaders::Outline, view);
    glCullFace(GL_BACK);
    // A solid untextured mesh with translucent parts is in this list too, but only those parts are
    // drawn now.
    DrawTranslucent(
        Select(items, [](const Item& item) { return !item.solid || item.texture || !item.mesh->translucent.empty(); }),
        lit, view);
}

void MeshPass::DrawShadows(const std::vector<Item>& items, const MeshView& view) {
    Items casters = Select(items, [&](const Item& item) { return item.castsShadow && view.lighting.shadows; });
    Bounds seen;
    for (const Item* caster : casters) {
        // Only casters in view decide the area that the map covers, so distant ones do not stretch
        // it and coarsen the shadows.
        if (!caster->IsWithin(view.toClip)) continue;
        for (int i = 0; i < 8; ++i) seen.Include(caster->matrix * Vec4(caster->mesh->bounds.Corner(i), 1));
    }
    shadowMap.Begin();
    if (seen.IsEmpty()) return;

    shadowMap.Fit(view.lighting.direction, view.toClip, seen);
    // Here casters out of view count again, if they fall within the fitted map.
    std::erase_if(casters, [&](const Item* item) { return !item->IsWithin(shadowMap.ToClip()); });
    DrawItems(casters, Triangles::Hull, MeshShaders::DepthOnly, {.toClip = shadowMap.ToClip()});
}

// A texture may have clear parts, so textured meshes are blended too.
void MeshPass::DrawTranslucent(Items items, unsigned features, const MeshView& view) {
    // Farthest first, since blending needs what lies behind to be there already.
    std::ranges::stable_sort(items, std::greater(), &Item::distance);
    glEnable(GL_BLEND);

    // With their depth in place first, only the nearest surface of a fading model shows.
    Items faded = items;
    std::erase_if(faded, [](const Item* item) { return item->solid && !item->texture; });
    for (const Item* item : faded) {
        if (!item->solid) {
            // This first drawing leaves only depth. The second then passes just where its depth
            // equals the nearest, which GL_LESS would reject.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            DrawItems({item}, Triangles::Opaque, features, view);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        glDepthFunc(GL_LEQUAL);
        DrawItems({item}, Triangles::Opaque, features, view);
        glDepthFunc(GL_LESS);
    }
    // Translucent parts are still hidden by what is in front, but do not hide one another.
    // Blending stays on and depth writes stay off when Draw returns.
    glDepthMask(GL_FALSE);
    DrawItems(items, Triangles::Translucent, features, view);
}

void MeshPass::DrawItems(const Items& items, Triangles triangles, unsigned features, const MeshView& view) {
    if (items.empty()) return;

    std::vector<MeshInstance> data;
    data.reserve(items.size());
    // Instances keep the order of `items`, so an index into one is an index into the other.
    for (const Item* item : items) data.push_back(item->instance);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(data) * sizeof(MeshInstance), data.data(), GL_STREAM_DRAW);

    // A hull shows no picture or gloss, so those bits are dropped, which spares variants and
    // program switches. The blend shape stays, as it moves the vertices.
    const unsigned usable = triangles == Triangles::Hull ? MeshShaders::BlendShape : ~0u;
    // Not a plain number, because 0 is a valid set of features.
    std::optional<unsigned> inUse;
    // Each turn takes the longest run of equal keys: A A B gives one call for two instances from
    // 0, and one for a single instance from 2.
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const Item& item = *items[first];
        while (end < items.size() && items[end]->BatchKey() == item.BatchKey()) ++end;

        if (const unsigned wanted = features | (item.features & usable); wanted != inUse) {
            UseProgram(wanted, view);
            inUse = wanted;
        }
        if (item.texture) glBindTexture(GL_TEXTURE_2D, item.texture);
        // Front faces are clockwise here, and mirroring makes them counterclockwise.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
        item.buffers->Draw(triangles, instances, static_cast<int>(first), static_cast<int>(end - first));
    }
}

// Sets the same uniforms for every variant, relying on Set to ignore those that a variant lacks.
void MeshPass::UseProgram(unsigned features, const MeshView& view) {
    const ShaderProgram& program = shaders.With(features);
    const Lighting& light = view.lighting;
    program.Use();
    program.Set("toClip", view.toClip);
    program.Set("toSun", -light.direction);
    program.Set("toViewer", -view.forward);
    program.Set("toHighlight", Normalized(-light.direction - view.forward));
    program.Set("sun", Rgb(light.color));
    program.Set("sky", Rgb(light.sky));
    program.Set("ground", Rgb(light.ground));
    shadowMap.Offer(program);
    program.Set("toShadow", shadowMap.ToTexture());
    // The shader moves each point this far along its normal before looking it up, about 1.4
    // texels, so that a surface does not shadow itself.
    program.Set("shadowLift", Vec3(shadowMap.TexelSize() * 1.4f));
}
