#include <functional>

#include "engine/desktop/Letterbox.hpp"
#include "engine/desktop/OffscreenView.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/text/TextLayout.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "support/EngineTest.hpp"

namespace {

const Color Grass = *Color::Parse("#80c759");
const Color Red = *Color::Parse("#f0563c");
const Color Gold = *Color::Parse("#ffc933");
const Color Blue{0, 0, 1};

class Overlay : public Drawable {
public:
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list, const Viewpoint&) override { paint(list); }

    std::function<void(DrawList&)> paint;
};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { LoadScene("Renderers"); }

    void AddOverlay(int sortingOrder, std::function<void(DrawList&)> paint) {
        auto& overlay = SceneObject::Create("Overlay").Add<Overlay>();
        overlay.sortingOrder = sortingOrder;
        overlay.paint = std::move(paint);
    }

    void Draw() {
        engine->Step(Engine::FrameSeconds, [this] { view.Draw(); });
        picture = view.Pixels();
    }

    Color Pixel(Vec2 point) const {
        const Vec4 value = Vec4(picture.At(static_cast<int>(point.x), static_cast<int>(point.y))) / 255.f;
        return {value.r, value.g, value.b, value.a};
    }

    Color Seen(Vec3 world) const { return Pixel(Camera::Main()->WorldToScreen(world)); }

    static bool Near(Color a, Color b) { return Distance({a.r, a.g, a.b}, {b.r, b.g, b.b}) < 0.06f; }

    OffscreenView view;
    Bitmap picture;
};

TEST_F(DrawingTest, MeshesAreLitShadowedAndBlended) {
    Draw();

    EXPECT_TRUE(Near(Seen({0, 0, -4}), Grass));
    EXPECT_TRUE(Near(Seen({-2, 0.7f, 0.6f}), Red));
    EXPECT_LT(Seen({-1.55f, 0, 0.9f}).g, Grass.g * 0.8f) << "in the block's shadow";
    EXPECT_TRUE(Near(Seen({-1, 0.7f, 0.6f}), Red)) << "a mirrored mesh shows its outside";
    EXPECT_LT(Seen({-1.365f, 0.35f, 0.6f}).g, 0.2f) << "its outline";
    EXPECT_TRUE(Near(Seen({0, 0.7f, 0.6f}), Lerp(Red, Color(), 0.63f)));
    EXPECT_TRUE(Near(Seen({0.8f, 0.7f, 0.8f}), Lerp(Grass, Red, 0.44f)));
    EXPECT_TRUE(Near(Seen({1.8f, 0.7f, 0.85f}), Grass)) << "the blend shape has flattened it";
}

TEST_F(DrawingTest, KeptSceneryHidesActorsAndFollowsEveryChange) {
    SceneObject& block = *Scenes::FindObject("Plain");
    Draw();
    block.SetPosition({-2, -1, -4});
    Draw();
    EXPECT_TRUE(Near(Seen({-2, 0.7f, 0.6f}), Grass)) << "nothing stays behind";
    EXPECT_TRUE(Near(Seen({-2, -0.3f, -4}), Grass)) << "the ground covers it";

    Scenes::FindObject("Ground")->Get<MeshRenderer>()->tint = Gold;
    Draw();
    EXPECT_TRUE(Near(Seen({0, 0, -4}), Gold));

    Camera::Main()->Owner().SetPosition({2, 0, 0});
    Draw();
    EXPECT_GT(Seen({0, 0.2f, 3.6f}).b, 0.8f) << "the blue shape, seen from the new place";
}

TEST_F(DrawingTest, SpritesPortraitsAndTrailsShowInTheWorld) {
    SceneObject& comet = *Scenes::FindObject("Trail");
    for (int frame = 0; frame < 30; ++frame) {
        comet.SetPosition(comet.Position() + Vec3(0.06f, 0, 0));
        Step();
    }
    Draw();

    EXPECT_TRUE(Near(Seen({-0.9f, 0.4f, -1}), Gold));
    EXPECT_TRUE(Near(Seen({-1.2f, 0.4f, -1}), Grass));
    EXPECT_GT(Seen({0, 0.4f, -1}).r, Seen({0, 0.4f, -1}).g * 2) << "the portrait of a red block";
    EXPECT_GT(Seen({1.5f, 0.3f, -2.6f}).b, 0.9f);

    RunFor(1.1);
    Draw();
    EXPECT_TRUE(Near(Seen({1.5f, 0.3f, -2.6f}), Grass)) << "the trail has run out";
}

TEST_F(DrawingTest, TheOverlayIsSortedClippedAndShowsTextAndPictures) {
    const Camera& lens = *Scenes::FindObject("Lens")->Get<Camera>();
    AddOverlay(2, [&](DrawList& list) {
        list.PushClip({{0, 0}, {50, 100}});
        list.AddQuad({{0, 0}, {100, 100}}, nullptr, Red);
        list.PopClip();
        list.AddText({"I", {.size = 200}, {{100, 0}, {300, 200}}}, {.outlineColor = Gold, .outlineWidth = 20});
        list.AddPicture({{340, 0}, {540, 200}}, lens, {});
    });
    AddOverlay(1, [](DrawList& list) { list.AddQuad({{0, 0}, {540, 200}}, nullptr, Blue); });
    Draw();

    EXPECT_TRUE(Near(Pixel({25, 50}), Red));
    EXPECT_TRUE(Near(Pixel({75, 50}), Blue));
    EXPECT_TRUE(Near(Pixel({200, 100}), Color()));
    EXPECT_TRUE(Near(Pixel({200, 180}), Gold));
    EXPECT_GT(Pixel({440, 100}).g, 0.3f) << "the block in the booth";
    EXPECT_TRUE(Near(Pixel({345, 195}), Blue)) << "the picture is clear around it";
}

TEST_F(DrawingTest, OneViewServesARelaunchedEngine) {
    Draw();
    const Bitmap before = picture;
    Relaunch();
    LoadScene("Renderers");
    Draw();

    // Sprites now lie elsewhere in the atlas, which rounds their edges a little differently.
    const auto alike = [](Vec4 a, Vec4 b) { return glm::distance(a, b) < 4; };
    EXPECT_TRUE(std::ranges::equal(picture.pixels, before.pixels, alike));
    view.SavePng(scratch.Location() / "frame.png");
    EXPECT_GT(std::filesystem::file_size(scratch.Location() / "frame.png"), 1000u);
    EXPECT_THROW(view.SavePng(scratch.Location() / "missing/frame.png"), std::runtime_error);
}

TEST(LetterboxTest, KeepsTheShapeAndMapsPointsOnADenseScreen) {
    const Letterbox wide{.aspect = 0.5f, .windowPoints = {800, 400}, .windowPixels = {1600, 800}};
    EXPECT_EQ(wide.PictureSize(), glm::ivec2(400, 800));
    EXPECT_EQ(wide.ToPicture({300, 400}), Vec2(0, 0));
    EXPECT_EQ(wide.ToPicture({500, 0}), Vec2(400, 800));

    const Letterbox tall{.aspect = 0.5f, .windowPoints = {100, 400}, .windowPixels = {100, 400}};
    EXPECT_EQ(tall.PictureSize(), glm::ivec2(100, 200));
    EXPECT_EQ(tall.ToPicture({0, 300}), Vec2(0, 0));
}

} // namespace
