/*
 * Composes a frame from kept scenery and freshly drawn actors. `Draw` first lets `Refresh` renew
 * the two scenery images if their key has changed, then copies the sunny one to the target. For
 * the area the actors may touch, `Paint` mixes both images by the actors' shadow map. `Refresh`
 * has to come first, because it uses the same target as its canvas.
 */
#include "engine/gl/Backdrop.hpp"

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>

#include "engine/render/MeshRenderer.hpp"
#include "engine/render/model/Model.hpp"

namespace {

constexpr std::string_view VertexSource = R"(
uniform mat4 clipToShadow;
out vec4 vShadowAtNearPlane;

void main() {
    gl_Position = FullViewCorner();
    vShadowAtNearPlane = clipToShadow * vec4(gl_Position.xy, -1.0, 1.0);
})";

// Depth 0 to 1 spans clip z -1 to 1, so moving 2 * depth along the matrix's z column from the near
// plane finds the scenery's point in the shadow map without a full matrix product per pixel.
// Writing `gl_FragDepth` puts the scenery's depth back for later depth tests.
constexpr std::string_view FragmentSource = R"(
uniform mat4 clipToShadow;
uniform sampler2D sunny, shady;
uniform highp sampler2D depths;
uniform highp sampler2DShadow shadowMap;
in vec4 vShadowAtNearPlane;
out vec4 pixel;

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    float depth = texelFetch(depths, at, 0).r;
    float sunshine = textureProj(shadowMap, vShadowAtNearPlane + clipToShadow[2] * (2.0 * depth));
    pixel = mix(texelFetch(shady, at, 0), texelFetch(sunny, at, 0), sunshine);
    gl_FragDepth = depth;
})";

// What the actors, their outlines and their shadows may cover.
PixelArea AreaAround(std::span<const PlacedMesh> actors, const MeshView& view, glm::ivec2 size) {
    const Vec3 sun = view.lighting.direction;
    Bounds covered;
    for (const PlacedMesh& actor : actors) {
        const Bounds& local = actor.renderer->model->Baked().bounds;
        if (local.IsEmpty()) continue;
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner = actor.matrix * Vec4(local.Corner(i), 1);
            // The distance along the sun's ray down to the lowest ground: a corner 2 above it with
            // sun.y = -0.5 gives 4. The floor of 0.1 prevents a division by zero under a level
            // sun.
            const float fall = std::max(corner.y - ShadowMap::LowestGround, 0.f) / std::max(-sun.y, 0.1f);
            for (const Vec3& point : {corner, actor.renderer->castsShadow ? corner + sun * fall : corner}) {
                const Vec4 clip = view.toClip * Vec4(point, 1);
                // A point at or behind the eye has no usable projection, so the whole target is
                // taken.
                if (clip.w <= 0) return {{}, size};
                covered.Include(Vec3(clip) / clip.w);
            }
        }
    }
    constexpr float Margin = 0.02f;
    // Clip 0 on a width of 540 becomes pixel 270. Clamping keeps the area inside the target;
    // actors wholly past the right edge get a minimum and maximum of 540, an area without width.
    const auto pixel = [&](Vec2 clip) { return glm::ivec2((glm::clamp(clip, -1.f, 1.f) + 1.f) / 2.f * Vec2(size)); };
    return {pixel(Vec2(covered.min) - Margin), pixel(Vec2(covered.max) + Margin)};
}

} // namespace

Backdrop::Backdrop(MeshPass& meshes) : meshes(meshes), program(FullView::VertexShader(VertexSource), FragmentSource) {}

void Backdrop::Draw(std::span<const PlacedMesh> scenery, std::span<const PlacedMesh> actors, const MeshView& view,
                    const RenderTarget& target) {
    Refresh(scenery, view, target);
    target.Image().CopyFrom(*sunny);

    const PixelArea area = AreaAround(actors, view, target.Size());
    if (area.IsEmpty()) return;
    // The shadow map is handed only to this callback, so the scenery is painted here and not
    // beforehand.
    meshes.Draw(actors, view, [&](const ShadowMap& shadows) {
        target.BeginMeshes({});
        Paint(area, shadows, view);
    });
    target.FinishMeshes(area);
}

void Backdrop::Refresh(std::span<const PlacedMesh> scenery, const MeshView& view, const RenderTarget& target) {
    SceneryKey key(scenery, view, target.Size());
    if (key == kept) return;
    // Both images share one size, so checking one is enough; a change of view alone reuses them.
    if (!sunny || sunny->Size() != target.Size()) {
        sunny = std::make_unique<FrameImage>(target.Size());
        shady = std::make_unique<FrameImage>(target.Size());
    }
    kept = std::move(key);

    MeshView lit = view;
    lit.softShadows = true;
    meshes.Draw(scenery, lit, target);
    sunny->CopyFrom(target.Image());

    // Black light without shadows leaves what the scenery shows in full shade, the other end of
    // the shader's mix.
    lit.lighting.color = {0, 0, 0};
    lit.lighting.shadows = false;
    meshes.Draw(scenery, lit, target);
    shady->CopyFrom(target.Image());
}

void Backdrop::Paint(PixelArea area, const ShadowMap& shadows, const MeshView& view) const {
    program.Use();
    program.SetTexture("sunny", 2, sunny->Colors());
    program.SetTexture("shady", 3, shady->Colors());
    program.SetTexture("depths", 4, sunny->Depths());
    shadows.Offer(program);
    // From clip space back to the world, then on into the shadow map. This holds only for the view
    // in which the scenery was kept.
    program.Set("clipToShadow", shadows.ToTexture() * glm::inverse(view.toClip));

    glFrontFace(GL_CCW);
    // Disabling the depth test would stop depth writes too, so it stays on and lets everything
    // pass.
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
    fullView.Draw();
    // A scissor or depth rule left behind would affect whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LESS);
}
