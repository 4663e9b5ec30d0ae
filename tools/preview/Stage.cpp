/*
 * Builds a small scene around one subject, lets it run for a while and photographs it. `Shoot`
 * puts a copy of the object, or a renderer for the model, on a turntable, measures it as the
 * camera will see it, and sizes camera and ground by that. A sprite is drawn flat on the overlay
 * card instead, along with the caption. Everything hangs under one root, which is destroyed before
 * the picture is returned, so that the next one starts empty.
 */
#include "Stage.hpp"

#include <fmt/core.h>

#include "engine/animation/Animator.hpp"
#include "engine/device/Screen.hpp"
#include "engine/host/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SunLight.hpp"
#include "engine/render/model/Model.hpp"
#include "engine/render/text/TextLayout.hpp"
#include "engine/scene/Resources.hpp"

namespace {

// For a subject without meshes, such as an effect.
constexpr float UsualSpan = 3;

// The caption, and the subject when that is a sprite.
class Card : public Drawable {
public:
    bool IsOverlay() const override { return true; }

    void Draw(DrawList& list, const Viewpoint&) override {
        const Vec2 screen = Screen::Size();
        if (sprite) {
            // The sprite's longer side fills 84% of a square screen: 200 x 100 on 240 x 240 gives
            // half extents of 100.8 x 50.4.
            const Vec2 half = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) * screen * 0.42f;
            list.AddQuad({screen / 2.f - half, screen / 2.f + half}, sprite.Get(), {});
        }
        const float size = std::clamp(screen.y / 14, 10.f, 18.f);
        const TextStyle style{.size = size, .minSize = 6, .wrap = false};
        list.AddText({caption, style, {{2, 1}, {screen.x - 2, size * 1.3f}}}, {.outlineWidth = size / 8});
    }

    std::string caption;
    Ref<Sprite> sprite;
};

void AddGround(SceneObject& root, Color color, float span) {
    SceneObject& ground = SceneObject::Create("Ground", &root);
    ground.SetLocalScale(span * 20);
    // Slightly below zero, so that flat parts of a subject at height 0 do not flicker against the
    // ground. It grows with the span, as the camera's depth range does.
    ground.SetLocalPosition({0, -0.002f * span, 0});
    auto& renderer = ground.Add<MeshRenderer>();
    renderer.model = Resources::Create<Model>();
    renderer.model->parts = {{.shape = Shape::Plane}};
    renderer.tint = color;
    renderer.castsShadow = false;
}

} // namespace

Stage::Stage(Engine& engine, StageOptions options) : engine(engine), options(std::move(options)) {}

bool Stage::CanShow(const Object& subject) {
    return dynamic_cast<const SceneObject*>(&subject) || dynamic_cast<const Model*>(&subject) ||
           dynamic_cast<const Sprite*>(&subject);
}

Bitmap Stage::Shoot(Object& subject, const std::string& caption, float heading, float seconds) {
    SceneObject& root = SceneObject::Create("Stage");
    SceneObject& turntable = SceneObject::Create("Turntable", &root);
    turntable.SetRotation(Euler(0, heading, 0));
    if (const auto* original = dynamic_cast<SceneObject*>(&subject)) Instantiate(*original, &turntable).SetActive(true);
    if (auto* model = dynamic_cast<Model*>(&subject)) turntable.Add<MeshRenderer>().model = model;

    const Quat angle = Euler(options.pitch, 0, 0);
    Bounds seen;
    std::size_t triangles = 0;
    for (const MeshRenderer* renderer : turntable.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->model) continue;
        // Turns the vertices into the camera's axes but does not move them, so that the x and y of
        // `seen` are the width and height in the picture. The ground comes later and outside the
        // turntable, so it is neither measured nor counted.
        const Mat4 toView = Compose({}, Inverse(angle), Vec3(1)) * renderer->Owner().WorldMatrix();
        for (const MeshVertex& vertex : renderer->model->Baked().vertices) {
            seen.Include(toView * Vec4(vertex.position, 1));
        }
        triangles += renderer->model->Baked().TriangleCount();
    }
    const float fitting = seen.IsEmpty() ? UsualSpan : std::max(seen.Size().x, seen.Size().y) * 1.3f;
    const float span = options.span > 0 ? options.span : fitting;

    auto& camera = SceneObject::Create("Camera", &root).Add<Camera>();
    camera.Owner().SetRotation(angle);
    // `seen` is in the camera's axes, so the offset is applied there and then turned into the
    // world. The camera stands four spans back, well within the far plane, and 3% of a span low,
    // which lifts the subject a little above the middle.
    camera.Owner().SetPosition(angle * ((seen.IsEmpty() ? Vec3() : seen.Centre()) - Vec3(0, span * 0.03f, span * 4)));
    camera.orthographic = true;
    camera.orthographicSize = span / 2;
    camera.nearPlane = 0;
    camera.farPlane = span * 12;
    camera.clearColor = options.ground;
    SceneObject::Create("Sun", &root).Add<SunLight>().Owner().SetRotation(LookRotation(Lighting().direction));
    AddGround(root, options.ground, span);

    auto& card = root.Add<Card>();
    card.caption = caption;
    if (options.countTriangles && triangles > 0) card.caption += fmt::format(" <color=yellow>{}</color>", triangles);
    card.sprite = dynamic_cast<Sprite*>(&subject);
    card.sortingOrder = 1 << 20;

    for (Animator* animator : turntable.GetAllInChildren<Animator>()) {
        animator->SetTrigger(ParameterName(options.trigger));
    }
    double left = seconds;
    // Runs whole frames and leaves a remainder of at most one frame for the step that draws. With
    // 2.5 frames to go, two run here and half a one below; with 0 seconds only the drawing step
    // runs, with no time passing.
    while (left > Engine::FrameSeconds) {
        engine.Step();
        left -= Engine::FrameSeconds;
    }
    engine.Step(left, [this] { view.Draw(); });
    DestroyNow(root);
    return view.Pixels();
}
