/*
 * Decides each frame what must be drawn, draws it into one off-screen frame and puts that into the
 * window. Drawables and meshes are gathered into lists, and a key made of them is compared with
 * the key of the last picture, so an equal one ends the work early. Otherwise meshes come first,
 * then the camera's drawables, then the overlay. The flat pass can call back into PictureOf for
 * the picture of another camera. Draw has to run before Present and Framed, which read the frame
 * it makes.
 */
#include "engine/gl/SceneRenderer.hpp"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/device/Screen.hpp"
#include "engine/gl/Portrait.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

// A picture grows in steps of this many pixels, so that a popup that scales up does not need a new one every frame.
constexpr float PictureStep = 64;
constexpr float LargestPicture = 2048;

// Those of a camera, or with null those of the overlay.
DrawList CollectDrawables(const Camera* camera) {
    Viewpoint view;
    if (camera) view = {camera->Owner().Position(), camera->Owner().Rotation(), camera->orthographic};

    struct Entry {
        Drawable* drawable;
        std::pair<int, float> order;
    };
    std::vector<Entry> entries;
    for (Drawable* drawable : Drawable::Running()) {
        const SceneObject& owner = drawable->Owner();
        // With a camera this skips the overlay's drawables and the layers it does not see; with
        // null it skips all but the overlay's.
        if (drawable->IsOverlay() != !camera || (camera && !camera->Sees(owner.Layer()))) continue;
        // Measured along the view direction from the world's origin, not from the camera: that
        // shifts all distances by the same amount and leaves the order alone.
        const float distance = camera ? glm::dot(owner.Position(), view.rotation * Direction::Forward) : 0;
        // Negated so that the farther one is drawn first: at equal sortingOrder, distances 10 and
        // 4 sort as -10 and -4. A higher sortingOrder comes later at any distance.
        entries.push_back({drawable, {drawable->sortingOrder, -distance}});
    }
    std::ranges::stable_sort(entries, {}, &Entry::order);

    DrawList list;
    for (const Entry& entry : entries) {
        // State is set afresh for each drawable, so that what one leaves in the list does not leak
        // into the next.
        list.SetTransform(Mat4(1));
        list.SetBlend(Blend::Alpha);
        list.SetOnTop(!camera || entry.drawable->onTop);
        entry.drawable->Draw(list, view);
    }
    return list;
}

void Resize(std::unique_ptr<RenderTarget>& target, glm::ivec2 size) {
    if (!target || target->Size() != size) target = std::make_unique<RenderTarget>(size);
}

} // namespace

// Members are built in the order of their declaration, so `textures` receives a painter that
// refers to `meshes` before that exists. The painter must not run until construction is over.
SceneRenderer::SceneRenderer()
    : textures([this](const Sprite& sprite) { return PaintPortrait(sprite, meshes); }),
      meshes(textures),
      backdrop(meshes),
      flats(textures, [this](const Camera& camera, Vec2 pixels) { return PictureOf(camera, pixels); }) {
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

bool SceneRenderer::Draw(std::optional<glm::ivec2> windowPixels) {
    // The picture comes first, because the surround reads `shown`, `drawnIn` and `frame` from it.
    // Two separate results keep the `||` below from skipping the surround's update.
    const bool drewPicture = DrawPicture();
    // The surround follows the scenery beneath a cover, which the picture's key leaves out.
    const bool surroundChanged = windowPixels && *windowPixels != frame->Size() && UpdateSurround(*windowPixels);
    return drewPicture || surroundChanged;
}

bool SceneRenderer::DrawPicture() {
    // Counted up before anything else: the first frame is 1, so a new Picture with drawnIn 0 is
    // drawn when it is first asked for.
    ++frameNumber;
    textures.BeginFrame();
    meshes.BeginFrame();
    pictures.DropDead();

    const Vec2 size = Screen::Size();
    Resize(frame, size);
    // The overlay has no depth, however its objects are turned.
    const Mat4 pixelsToClip = Compose({-1, -1, 0}, {}, {2.f / size, 0});
    DrawList overlayList = CollectDrawables(nullptr);
    const FlatPass::Batch overlay = flats.Prepare(overlayList, pixelsToClip, size);

    // The surround shows the scenery even where the overlay hides it.
    const Camera* camera = Camera::Main();
    const std::optional<Sight> sight = camera ? std::optional(See(*camera, *frame)) : std::nullopt;
    // Left empty without a main camera, which makes the surround spread the picture's edges
    // instead of drawing scenery.
    shown.reset();
    if (sight) shown.emplace(sight->scenery, sight->view);

    // What lies under a cover is left out of the key, so that nothing it does draws the picture again.
    PictureKey key(frame->Size());
    // Without a cover the list is moved into the key, so nothing below may read it again.
    key.SetOverlay(overlay.cover ? overlayList.Since(*overlay.cover) : std::move(overlayList));
    const bool showsSight = sight && !overlay.cover;
    if (showsSight) {
        // A cover among the camera's own drawables hides the meshes too, so they stay out of the
        // key along with the drawables beneath it.
        if (const std::optional<std::size_t> cover = flats.CoverOf(sight->drawables, sight->view.toClip, size)) {
            key.SetSight({}, {}, sight->view, sight->drawables.Since(*cover));
        } else {
            key.SetSight(sight->scenery, sight->actors, sight->view, sight->drawables);
        }
    }
    if (key == drawn) return false;
    // Has to be worked out before the old key is replaced. Empty on the first picture, which is
    // then drawn whole.
    const std::optional<ChangedAreas> changed = drawn ? key.Changed(*drawn) : std::nullopt;
    drawn = std::move(key);
    drawnIn = frameNumber;

    const Color background = overlay.background.value_or(Color{0, 0, 0});
    if (showsSight) {
        DrawSight(*sight, *frame);
        flats.Draw(overlay);
    } else if (!changed) {
        frame->Image().Begin(background);
        flats.Draw(overlay);
    } else {
        // Only these boxes are cleared and drawn over; the pixels elsewhere stay from the last
        // picture.
        for (const PixelArea& box : changed->Boxes()) {
            frame->Image().Begin(background, box);
            flats.Draw(overlay, box);
        }
    }
    return true;
}

SceneRenderer::Sight SceneRenderer::See(const Camera& camera, const RenderTarget& target) const {
    // The target decides the kind of sight. On the screen the clear colour is made opaque and
    // scenery gets a list of its own; in a picture the camera's alpha stays and all meshes go to
    // the actors.
    const bool onScreen = &target == frame.get();
    Sight sight{.view = {.toClip = camera.ProjectionMatrix() * camera.ViewMatrix(),
                         .forward = camera.Owner().Forward(),
                         .lighting = SunLight::For(camera),
                         .clearColor = onScreen ? camera.clearColor.WithAlpha(1) : camera.clearColor},
                .drawables = CollectDrawables(&camera)};
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (!renderer->model || !camera.Sees(renderer->Owner().Layer())) continue;
        (onScreen && renderer->scenery ? sight.scenery : sight.actors)
            .push_back({renderer, renderer->Owner().WorldMatrix(), renderer->outline});
    }
    return sight;
}

void SceneRenderer::DrawSight(const Sight& sight, const RenderTarget& target) {
    const FlatPass::Batch drawables = flats.Prepare(sight.drawables, sight.view.toClip, target.Size());
    if (drawables.cover) {
        // As on the overlay: no mesh under the cover is drawn, nor hides what is drawn over it.
        target.Image().Begin(drawables.background.value_or(Color{0, 0, 0}));
    } else if (&target == frame.get()) {
        backdrop.Draw(sight.scenery, sight.actors, sight.view, target);
        // Binds the resolved image without clearing it, so that the flat drawables land over the
        // meshes.
        target.Image().Begin();
    } else {
        meshes.Draw(sight.actors, sight.view, target);
        target.Image().Begin();
    }
    flats.Draw(drawables);
}

void SceneRenderer::Present(glm::ivec2 windowPixels) {
    frame->Image().Present(windowPixels, frame->Size() == windowPixels ? nullptr : &Around(windowPixels));
}

const FrameImage& SceneRenderer::Framed(glm::ivec2 windowPixels) {
    if (frame->Size() == windowPixels) return frame->Image();
    const FrameImage& framed = Around(windowPixels);
    // Lays the picture over the middle of the surround's own image. This is repeated on each call,
    // and Present takes only the strips around that place.
    frame->Image().CopyTo(framed, (windowPixels - frame->Size()) / 2);
    return framed;
}

const FrameImage& SceneRenderer::Around(glm::ivec2 windowPixels) {
    UpdateSurround(windowPixels);
    return surround->Image();
}

bool SceneRenderer::UpdateSurround(glm::ivec2 windowPixels) {
    if (!surround) surround = std::make_unique<Surround>(meshes);
    return surround->Update(frame->Image(), drawnIn, windowPixels, shown);
}

unsigned SceneRenderer::PictureOf(const Camera& camera, Vec2 pixels) {
    Picture& picture = pictures.Get(camera, [] { return Picture(); });
    // Marked as drawn before the drawing starts, so a camera that meets its own picture in its
    // sight gets the texture as it stands instead of recursing without end.
    if (std::exchange(picture.drawnIn, frameNumber) != frameNumber) {
        // For 130x50 pixels this gives 192x64. Sizes of zero end at 64, and larger ones stop at
        // 2048.
        Resize(picture.target, glm::clamp(glm::ceil(pixels / PictureStep) * PictureStep, PictureStep, LargestPicture));
        DrawSight(See(camera, *picture.target), *picture.target);
    }
    return picture.target->Image().Colors();
}
