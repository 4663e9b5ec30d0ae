/*
 * Renders the meshes of one sprite on their own into a bitmap. World matrices are gathered first,
 * the vertices are measured in the space of the look view, and an orthographic box with the
 * sprite's aspect is fitted round them. One mesh pass then draws into a temporary multisampled
 * target, whose resolved image is read back.
 */
#include "engine/gl/Portrait.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/gl/MeshPass.hpp"
#include "engine/gl/RenderTarget.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/model/Model.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

constexpr float Oversampling = 1.5f;
// Shares of half the picture's height.
constexpr float OutlineWidth = 0.03f;
constexpr float Margin = 0.06f;

} // namespace

Bitmap PaintPortrait(const Sprite& sprite, MeshPass& meshes) {
    const Mat4 toView = Compose({}, Inverse(sprite.LookView()), Vec3(1));
    std::vector<PlacedMesh> placed;
    Bounds seen;
    for (const MeshRenderer* renderer : sprite.Look()->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->model || !renderer->IsEnabled()) continue;
        const Mat4 matrix = toView * placed.emplace_back(PlacedMesh{renderer, renderer->Owner().WorldMatrix()}).matrix;
        for (const MeshVertex& vertex : renderer->model->Baked().vertices) {
            seen.Include(matrix * Vec4(vertex.position, 1));
        }
    }
    // Without a single vertex there is no box to frame, so a bitmap of one pixel is returned.
    if (seen.IsEmpty()) return {1, 1};

    const float aspect = sprite.Size().x / sprite.Size().y;
    // The tighter side decides. With an aspect of 2 and contents 3 wide and 1 high, max(1.5, 1) /
    // 2 * 1.06 gives 0.795, and the half width becomes 1.59.
    const float halfHeight = std::max(seen.Size().x / aspect, seen.Size().y) / 2 * (1 + Margin);
    // The extra depth at both ends keeps near and far apart even for a model that is flat towards
    // the viewer.
    const Vec3 half{halfHeight * aspect, halfHeight, seen.Size().z / 2 + halfHeight};
    const Vec3 min = seen.Centre() - half;
    const Vec3 max = seen.Centre() + half;
    for (PlacedMesh& mesh : placed) mesh.outline = halfHeight * OutlineWidth;

    const RenderTarget target(glm::ceil(sprite.Size() * Oversampling));
    meshes.Draw(placed,
                {.toClip = glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * toView,
                 .forward = sprite.LookView() * Direction::Forward,
                 .lighting = Lighting::OverShoulder(sprite.LookView()),
                 .clearColor = Color{0, 0, 0, 0}},
                target);
    return target.Image().Read();
}
