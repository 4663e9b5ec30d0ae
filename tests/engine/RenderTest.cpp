/*
 * Checks what the renderer is fed: camera conversions, baked model meshes, sprites and laid out
 * text. Model tests write JSON through the fixture, bake it and inspect the mesh, using volume or
 * vertex positions and colours in place of a picture. Sprite tests read pixels and the corners of
 * sliced pieces. The text tests need no engine fixture and compare line counts, pen positions and
 * glyphs.
 */
#include <fmt/core.h>

#include "engine/render/Bitmap.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/model/Model.hpp"
#include "engine/render/text/TextLayout.hpp"
#include "engine/scene/Resources.hpp"
#include "support/EngineTest.hpp"

namespace {

class RenderTest : public EngineTest {
protected:
    // Numbers the files from Model0 in the order of the calls, and tests refer to earlier models
    // by these names, so an extra call shifts them. The number goes up before the load, even if
    // that throws. Several parts can be passed in one string, separated by commas.
    const Mesh& Bake(std::string_view parts, std::string_view palette = "{}") {
        const std::string path = fmt::format("Model{}", modelCount++);
        WriteContent(path + ".json",
                     fmt::format(R"({{"type": "Model", "palette": {}, "parts": [{}]}})", palette, parts));
        return Resources::Load<Model>(path)->Baked();
    }

    int modelCount = 0;
};

// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    // Each triangle adds the signed volume of the tetrahedron it spans with the origin. The shift
    // leaves a closed surface's sum as it is, but makes a missing face count even where its plane
    // would pass through the origin.
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.opaque[i]].position + Vec3(1, 2, 3); };
    for (std::size_t i = 0; i < mesh.opaque.size(); i += 3) {
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST_F(RenderTest, CameraConversionsAgreeWithWhatIsDrawn) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Owner().SetPosition({1, 6, -4});
    camera.Owner().SetRotation(Euler(55, 10, 0));
    const Vec3 point{2, 0.5f, 1};

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.nearPlane = orthographic ? -10 : 0.3f;
        const Vec3 screen = camera.WorldToScreen(point);
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        const Ray ray = camera.ScreenRay(screen);

        // Clip coordinates run from -1 to 1, so adding 1 and multiplying by half of a 540 by 960
        // screen gives pixels.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) * Vec2(270, 480), Vec2(screen)), 0.01f);
        EXPECT_LT(Distance(camera.ScreenToWorld(screen), point), 1e-4f);
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-4f);
        // The z of a screen point is the depth in front of the camera, and a ray starts on the
        // near plane, which for the orthographic camera lies behind it.
        EXPECT_NEAR(camera.WorldToScreen(ray.origin).z, camera.nearPlane, 1e-4f);
    }
}

TEST_F(RenderTest, TheMainCameraIsTheFirstRunningOneThatDrawsToTheScreen) {
    // Created first, but it draws into a picture of its own, so it must be passed over.
    SceneObject::Create("Picture").Add<Camera>().pictureSize = {64, 64};
    auto& camera = SceneObject::Create("Screen").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, SolidShapesAreClosedAndFaceOutwards) {
    const std::pair<std::string_view, float> cases[] = {
        {R"({"shape": "Box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "Box", "bevel": 0.1})", 0.945f},
        {R"({"shape": "Sphere", "sides": 48})", Pi / 6},
        {R"({"shape": "Dome", "sides": 48})", Pi / 12},
        {R"({"shape": "Cylinder", "sides": 48, "arc": 90})", Pi / 16},
        {R"({"shape": "Cone", "sides": 48})", Pi / 12},
        {R"({"shape": "Torus", "sides": 48, "size": [2.5, 0.5, 2.5], "arc": 180})", Pi * Pi / 16 * 0.9f},
        {R"({"shape": "Extrude", "points": [[0, 0], [2, 0], [2, 2], [1, 1], [0, 2]]})", 3},
        {R"({"shape": "Tube", "sides": 48, "width": 1, "path": [[0, 0, 0], [0, 2, 0]]})", Pi / 2},
        {R"({"shape": "Box", "position": [2, 0, 0], "mirror": true, "ring": 3, "repeat": {"count": 2}})", 12},
    };
    // The notched outline is a square of 4 less a triangle of 1. The last case is 1 * 2 * 3 * 2 =
    // 12 boxes, and a mirrored copy with its triangles left inside out would subtract its volume.
    for (const auto& [part, volume] : cases) EXPECT_NEAR(Volume(Bake(part)), volume, volume * 0.015f) << part;
}

TEST_F(RenderTest, ANestedModelTakesOnlyTheColoursThatAreHandedToIt) {
    Bake(R"({"shape": "Plane", "color": "coat"})", R"({"coat": "base", "base": "#f00"})");
    const Mesh& mesh =
        Bake(R"({"model": "Model0"}, {"model": "Model0", "palette": {"base": "coat"}})", R"({"coat": "#00f"})");
    // The first copy keeps its own red although the outer palette also has a coat. The second is
    // given the outer coat as its base, which its own coat refers to, and turns blue.
    EXPECT_EQ(mesh.vertices.front().color, (Color{1, 0, 0}));
    EXPECT_EQ(mesh.vertices.back().color, (Color{0, 0, 1}));
}

TEST_F(RenderTest, ScatteredCopiesKeepClearOfALine) {
    WriteContent("Line.json", R"({"type": "Course", "points": [[0, -3], [0, 3]]})");
    const Mesh& mesh = Bake(R"({"shape": "Plane", "size": 0.01,
        "scatter": {"count": 40, "area": [6, 6], "avoid": "Line", "clearance": 1}})");
    EXPECT_EQ(mesh.TriangleCount(), 80u);
    // The area reaches 3 to each side and the line at x = 0 keeps 1 clear, so x lies between 1 and
    // 3 on either side; the 0.01 allows for the size of a plane.
    for (const MeshVertex& vertex : mesh.vertices) EXPECT_NEAR(std::abs(vertex.position.x), 2, 1.01f);
}

TEST_F(RenderTest, BrokenArtFailsTheLoad) {
    EXPECT_THROW(Bake(R"({"shape": "Box", "color": "mauve"})"), ContentError);
    EXPECT_THROW(Bake(R"({"shape": "Lathe", "points": [[1, 0]]})"), ContentError);
    // This third bake is itself Model2, so the model contains itself.
    EXPECT_THROW(Bake(R"({"model": "Model2"})"), ContentError);
    WriteContent("Broken.svg", "<svg></svg>");
    EXPECT_THROW(Resources::Load<Sprite>("Broken"), ContentError);
}

TEST_F(RenderTest, ASpriteFillsAnyBitmapAndKeepsItsBordersWhenSliced) {
    WriteContent("Frame.svg", R"(<svg stroke-width="3" width="40" height="20" data-border="10 4 6 4">
        <rect width="40" height="10" fill="#f00"/><rect y="10" width="40" height="10" fill="#00f"/></svg>)");
    const Sprite& sprite = *Resources::Load<Sprite>("Frame");
    const Bitmap bitmap = sprite.Rasterize(33, 50);
    // Row 49 is the top one: bitmap rows count upwards, while the SVG's red half is the one at its
    // small y.
    EXPECT_EQ(bitmap.At(32, 49), Bitmap::Pixel(255, 0, 0, 255));
    EXPECT_EQ(bitmap.At(0, 0), Bitmap::Pixel(0, 0, 255, 255));

    const auto firstCut = [&](float width) {
        DrawList list;
        list.AddSliced({{0, 0}, {width, 100}}, &sprite, {}, 2);
        return Vec2(list.VerticesOf(list.Pieces().front())[2].position);
    };
    EXPECT_EQ(firstCut(100), Vec2(20, 8));
    // At scale 2 the left and right borders need (10 + 6) * 2 = 32, twice the width of 16. Both
    // axes shrink by the same half, so 20 by 8 becomes 10 by 4.
    EXPECT_EQ(firstCut(16), Vec2(10, 4));
}

TEST(TextLayoutTest, WrapsAlignsAndShrinks) {
    const TextStyle style{.size = 40, .align = TextAlign::Right};
    const float width = TextLayout::Measure("merge two", style).x;
    const Rect box{{0, 0}, {width, 50}};

    const TextLayout wrapped("merge two units\nnow", style, box);
    EXPECT_EQ(wrapped.lineCount, 3);
    EXPECT_NEAR(wrapped.glyphs.front().pen.x, 0, 0.5f);
    EXPECT_NEAR(wrapped.end.x, width, 0.01f);
    EXPECT_EQ(TextLayout("mergetwounits", style, box).lineCount, 2);
    // Even a box without width takes one glyph a line, so the layout comes to an end.
    EXPECT_EQ(TextLayout("merge", style, {}).lineCount, 5);

    const TextLayout shrunk("mergetwounits", {.size = 40, .minSize = 10}, box);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.extent.x, width * 0.98f, width * 0.021f);
}

TEST(TextLayoutTest, ReadsTagsAndSurvivesBadText) {
    const TextLayout text("<b>a<color=#f00>é</b></color><x>\xff\xe2", {}, {{0, 0}, {999, 99}});
    std::u32string codes;
    for (const PlacedGlyph& glyph : text.glyphs) codes += glyph.code;

    // An unknown tag stays as text, and each byte that is not valid UTF-8 becomes a question mark.
    // The closing tags may come in the wrong order.
    ASSERT_EQ(codes, U"aé<x>??");
    EXPECT_TRUE(text.glyphs[0].bold && !text.glyphs[0].color);
    EXPECT_EQ(text.glyphs[1].color, (Color{1, 0, 0}));
    EXPECT_TRUE(!text.glyphs[2].bold && !text.glyphs[2].color);
}

} // namespace
