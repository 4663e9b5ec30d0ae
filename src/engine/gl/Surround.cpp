/*
 * Fills the part of a window that the picture leaves free. With a scene, its scenery is drawn
 * through a widened view at half detail; without one, the picture's edges are spread outwards and
 * blurred at an eighth. Either result passes through Dim into `framed`, darkest next to the
 * picture. Update chooses the way and remembers what it drew, by key or by drawing number. Setting
 * one record clears the other, so a change from one way to the other draws anew.
 */
#include "engine/gl/Surround.hpp"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/render/MeshRenderer.hpp"

namespace {

constexpr std::string_view VertexSource = R"(
void main() {
    gl_Position = FullViewCorner();
})";

// SPREAD blurs the source; otherwise it is dimmed.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D source;
uniform vec3 origin;  // x, y: the target pixel of the source's corner
uniform vec3 size;    // x, y: the source's size in target pixels
uniform vec3 pictureMin;
uniform vec3 pictureMax;
uniform vec3 reach;   // x: how far the darkening next to the picture reaches, in pixels; y, z: the blur's step
out vec4 pixel;

const vec3 dusk = vec3(0.07, 0.09, 0.16);

void main() {
    vec2 at = (gl_FragCoord.xy - origin.xy) / size.xy;
#ifdef SPREAD
    vec3 sum = vec3(0.0);
    for (int i = -3; i <= 3; ++i) {
        for (int j = -3; j <= 3; ++j) sum += texture(source, at + vec2(float(i), float(j)) * reach.yz).rgb;
    }
    pixel = vec4(sum / 49.0, 1.0);
#else
    vec3 color = texture(source, at).rgb;
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, 0.7);
    vec2 outside = max(pictureMin.xy - gl_FragCoord.xy, gl_FragCoord.xy - pictureMax.xy);
    float away = max(max(outside.x, outside.y), 0.0);
    float shade = 0.32 + 0.38 * exp(-away / reach.x);
    pixel = vec4(mix(color, dusk, shade), 1.0);
#endif
})";

// The scenery is soft at the edges of sight anyway, and half as many pixels cost a quarter.
constexpr int SceneryDetail = 2;
// The picture's edges, drawn outwards, are blurred so that what ends there runs on as soft bands of colour.
constexpr int EdgeDetail = 8;
// With three steps to each side, the blur reaches 0.06 of the picture's width each way.
constexpr float EdgeBlur = 0.02f; // a step of the blur, as a share of the picture
// The darkening next to the picture reaches this share of the window's shorter side.
constexpr float ShadeReach = 0.04f;

// The view of the picture, widened to the window, with the picture's part of it where the picture lies.
Mat4 Widened(const Mat4& toClip, PixelArea picture, glm::ivec2 window) {
    // For a picture at x 200 to 800 in a window 1000 wide, the scale is 0.6 and the centre 0. What
    // filled -1..1 now fills -0.6..0.6, exactly the picture's pixels, and the rest of the window
    // shows what lies beyond.
    const Vec2 scale = Vec2(picture.max - picture.min) / Vec2(window);
    const Vec2 centre = Vec2(picture.min + picture.max) / Vec2(window) - 1.f;
    return Compose({centre, 0}, {}, {scale, 1}) * toClip;
}

constexpr FrameImage::Keeps ColorOnly = FrameImage::Keeps::Color;

} // namespace

Surround::Scene::Scene(std::span<const PlacedMesh> placed, const MeshView& view) : view(view) {
    scenery.reserve(placed.size());
    for (const PlacedMesh& mesh : placed) scenery.push_back({mesh.renderer, mesh.matrix, mesh.outline});
}

std::vector<PlacedMesh> Surround::Scene::Remaining() const {
    std::vector<PlacedMesh> remaining;
    for (const Mesh& mesh : scenery) {
        // A scene can outlast its renderers. One that is gone drops out here, which also changes
        // the key and has the scenery drawn again.
        if (const MeshRenderer* renderer = mesh.renderer.Get()) {
            remaining.push_back({renderer, mesh.matrix, mesh.outline});
        }
    }
    return remaining;
}

Surround::Surround(MeshPass& meshes)
    : meshes(meshes),
      dimming(FullView::VertexShader(VertexSource), FragmentSource),
      spreading(FullView::VertexShader(VertexSource), FragmentSource, "#define SPREAD\n") {}

bool Surround::Update(const FrameImage& picture, int drawing, glm::ivec2 windowPixels,
                      const std::optional<Scene>& scene) {
    if (!framed || framed->Size() != windowPixels) {
        framed = std::make_unique<FrameImage>(windowPixels, ColorOnly);
        // A new image holds nothing yet, so neither record may claim that it is up to date.
        kept.reset();
        edgesOf.reset();
    }
    const glm::ivec2 corner = (windowPixels - picture.Size()) / 2;
    const PixelArea area{corner, corner + picture.Size()};

    if (scene) {
        MeshView widened = scene->view;
        widened.toClip = Widened(widened.toClip, area, windowPixels);
        widened.softShadows = true;
        const std::vector<PlacedMesh> scenery = scene->Remaining();
        // Made from the widened view, so a change of the window's size or of the picture's place
        // in it counts as well as one of the scenery.
        SceneryKey key(scenery, widened, windowPixels);
        if (key == kept) return false;
        DrawScenery(scenery, widened, area);
        kept = std::move(key);
        edgesOf.reset();
    } else {
        // A picture of a new size is a new drawing.
        if (edgesOf == drawing) return false;
        SpreadEdges(picture, area);
        kept.reset();
        edgesOf = drawing;
    }
    return true;
}

void Surround::DrawScenery(std::span<const PlacedMesh> scenery, const MeshView& view, PixelArea picture) {
    // Halving a window one pixel wide would give 0, so each side stays at least 1.
    const glm::ivec2 size = glm::max(framed->Size() / SceneryDetail, 1);
    if (!sceneryTarget || sceneryTarget->Size() != size) {
        sceneryTarget = std::make_unique<RenderTarget>(size, ColorOnly);
    }
    meshes.Draw(scenery, view, *sceneryTarget);
    // The scenery already covers the whole window, so it is stretched from corner 0, 0 over all of
    // it.
    Dim(sceneryTarget->Image().Colors(), {0, 0}, framed->Size(), picture);
}

void Surround::SpreadEdges(const FrameImage& picture, PixelArea area) {
    const glm::ivec2 size = glm::max(framed->Size() / EdgeDetail, 1);
    if (!edges || edges->Size() != size) edges = std::make_unique<FrameImage>(size, ColorOnly);
    // No clear is needed, since the full-view draw writes each pixel with blending off.
    edges->Begin();
    // Turns window pixels into those of the small image. A window of 1000x800 gives 125x100, where
    // a picture at x 200 and 600 wide starts at 25 and is 75 wide.
    const Vec2 scale = Vec2(size) / Vec2(framed->Size());
    Use(spreading, picture.Colors(), Vec2(area.min) * scale, Vec2(picture.Size()) * scale);
    // The vertical step is scaled by the aspect so that both cover the same number of pixels. For
    // a picture of 600x800, 0.02 * 600 and 0.015 * 800 are both 12.
    spreading.Set("reach", Vec3(0, EdgeBlur, EdgeBlur * Vec2(picture.Size()).x / Vec2(picture.Size()).y));
    fullView.Draw();
    Dim(edges->Colors(), {0, 0}, framed->Size(), area);
}

void Surround::Dim(unsigned colors, Vec2 origin, Vec2 size, PixelArea picture) const {
    framed->Begin();
    Use(dimming, colors, origin, size);
    // These corners stay in window pixels, as gl_FragCoord is while `framed` is bound.
    dimming.Set("pictureMin", Vec3(Vec2(picture.min), 0));
    dimming.Set("pictureMax", Vec3(Vec2(picture.max), 0));
    // A window whose shorter side is 800 gets a reach of 32 pixels. The share of dusk is 0.70 at
    // the picture's edge, about 0.46 at 32 pixels from it, and nears 0.32 farther out.
    dimming.Set("reach", Vec3(ShadeReach * static_cast<float>(glm::min(framed->Size().x, framed->Size().y))));
    fullView.Draw();
}

void Surround::Use(const ShaderProgram& program, unsigned colors, Vec2 origin, Vec2 size) const {
    program.Use();
    // Unit 2 leaves unit 1 to the shadow map.
    program.SetTexture("source", 2, colors);
    program.Set("origin", Vec3(origin, 0));
    program.Set("size", Vec3(size, 0));
    // Earlier passes may have left these on, and the full-view draw must replace the pixels
    // whatever was there. They are not restored, so a later pass has to switch on what it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}
