/*
 * Checks where the UI places, sizes and draws the objects of the "Widgets" scene. The canvas has a
 * reference size of 1080 by 1920 and local positions count from its centre, so its top left corner
 * is at (-540, 960). The tests change the screen, the parents or the children, step a frame where
 * the layout has to catch up, and compare positions in canvas units or in screen pixels. The last
 * two look at the result instead: the triangles in a draw list and the pixels of a picture.
 */
#include "engine/device/Input.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "support/EngineTest.hpp"
#include "support/Photographer.hpp"
#include "support/UiQueries.hpp"

namespace {

class UiLayoutTest : public EngineTest {
protected:
    UiLayoutTest() { LoadScene("Widgets"); }

    static Vec2 LocalOf(std::string_view path) { return ObjectAt(path).LocalPosition(); }
};

TEST_F(UiLayoutTest, LocalAndAnchoredPositionsFollowEachOther) {
    UiRect& go = ComponentAt<UiRect>("Go");
    EXPECT_EQ(LocalOf("Go"), Vec2(-540 + 60, 960 - 340));
    // The screen shows the canvas at half size: the corner lies 60 from the left and 1920 - 340 =
    // 1580 from the bottom, which gives (30, 790). Ten pixels right and down of it are therefore
    // 20 units in the next check.
    EXPECT_EQ(go.WorldCorners()[1], Vec3(30, 790, 0));
    EXPECT_EQ(go.ScreenToLocal({40, 780}), Vec2(20, -20));

    go.Owner().SetLocalPosition({0, 100, 0});
    Step();
    // Measured from the top left corner: 0 + 540 and 100 - 960.
    EXPECT_EQ(go.AnchoredPosition(), Vec2(540, -860));
    go.SetAnchoredPosition({10, -10});
    EXPECT_EQ(LocalOf("Go"), Vec2(-530, 950));
}

TEST_F(UiLayoutTest, AnchorsHoldWhenTheCanvasChangesAlsoForHiddenObjects) {
    ObjectAt("Off").SetActive(false);
    Screen::SetSize(720, 960);
    Step();
    // With the width kept at 1080 the scale is 720 / 1080, so 960 pixels are 1440 units high and
    // the top edge is at 720.
    EXPECT_FLOAT_EQ(ComponentAt<UiRect>("Screen").Size().y, 1440);
    EXPECT_FLOAT_EQ(LocalOf("Off").y, 720 - 340);

    ComponentAt<CanvasScaler>("Screen").SetMatch(1);
    // Matching the height makes the scale 960 / 1920 = 0.5 and the canvas 1440 wide, so its right
    // edge is at 720. The new place is read without a step in between.
    EXPECT_EQ(LocalOf("Off"), Vec2(720 - 60, 960 - 340));
    EXPECT_EQ(ComponentAt<UiRect>("Title").Size(), Vec2(1380, 110));
}

// Shapes are told apart at two decimals: a screen that rounds to the reference shape keeps the width as the reference
// screen does, and the canvas follows the screen when it changes shape.
TEST_F(UiLayoutTest, ByTheAspectACanvasKeepsTheWidthDownToTheReferenceShapeAndTheHeightBelow) {
    ComponentAt<CanvasScaler>("Screen").MatchByAspect();
    struct Shape {
        int width;
        int height;
        bool keepsWidth;
    };
    // The shape is height over width: 1776 / 1000 rounds to 1.78 like 1920 / 1080, while 1914 /
    // 1080 rounds to 1.77 and so falls below the reference.
    for (const auto [width, height, keepsWidth] :
         {Shape{1080, 1920, true}, Shape{1000, 1776, true}, Shape{1080, 2340, true}, Shape{1080, 1914, false},
          Shape{1536, 2048, false}, Shape{1280, 720, false}}) {
        Screen::SetSize(width, height);
        Step();
        const Vec2 size = ComponentAt<UiRect>("Screen").Size();
        EXPECT_FLOAT_EQ(keepsWidth ? size.x : size.y, keepsWidth ? 1080 : 1920) << width << 'x' << height;
    }
}

TEST_F(UiLayoutTest, ReparentingAndCloningKeepThePlaceAndTemplatesTakeTheirAnchor) {
    const Vec2 before = CentreOf("Go");
    ObjectAt("Go").SetParent(&ObjectAt("Faded"));
    EXPECT_EQ(CentreOf("Go"), before);
    EXPECT_EQ(Vec2(Instantiate(ComponentAt<UiRect>("Go"), &ObjectAt("Faded")).WorldCentre()), before);

    WriteContent("Badge.json",
                 R"({"components": {"UiRect": {"anchor": "BottomLeft", "position": [5, 7], "size": 10}}})");
    const UiRect& badge = *Resources::Load<UiRect>("Badge");
    EXPECT_EQ(badge.Size(), Vec2(10, 10));
    // Unlike the clone above, which keeps its place, a loaded template is placed by its anchor:
    // -540 + 5 and -960 + 7 from the bottom left corner.
    EXPECT_EQ(Instantiate(badge, &ObjectAt("Screen")).Owner().LocalPosition(), Vec3(-535, -953, 0));
}

TEST_F(UiLayoutTest, LayoutsSkipHiddenAndDoomedChildrenAndFreezeWhenDisabled) {
    EXPECT_EQ(ComponentAt<UiRect>("Grid").Size(), Vec2(440, 300));
    EXPECT_EQ(LocalOf("Cell3"), LocalOf("Cell0") - Vec2(0, 140));
    // Six rows of 150, five gaps of 10 and 40 more around them: 990.
    EXPECT_EQ(ComponentAt<UiRect>("Rows").Size().y, 6 * 150 + 5 * 10 + 40);

    const Vec2 first = CentreOf("Row0");
    ObjectAt("Row0").SetActive(false);
    Destroy(ObjectAt("Row1"));
    Step();
    EXPECT_EQ(CentreOf("Row2"), first);

    ComponentAt<Layout>("Rows").SetEnabled(false);
    // A running layout would give Row0 its place back and push Row2 down.
    ObjectAt("Row0").SetActive(true);
    Step();
    EXPECT_EQ(CentreOf("Row2"), first);
}

TEST_F(UiLayoutTest, AFilledImageCoversItsShareUnderItsGroupsAlpha) {
    WriteContent("Gauge.json", R"({"components": {"Canvas": {"space": "World"}, "CanvasGroup": {"alpha": 0.5},
                                   "UiRect": {"size": [40, 10]}, "Image": {"fillAmount": 0.375}}})");
    Canvas& canvas = Instantiate(*Resources::Load<Canvas>("Gauge"));
    for (const Fill fill : {Fill::None, Fill::Leftwards, Fill::Upwards, Fill::Clockwise, Fill::Anticlockwise}) {
        canvas.Owner().Get<Image>()->fill = fill;
        DrawList list;
        canvas.Draw(list, {});
        float area = 0;
        for (const DrawList::Piece& piece : list.Pieces()) {
            const auto v = list.VerticesOf(piece);
            for (std::size_t i = 0; i < v.size(); i += 3) {
                // Three vertices make a triangle, and half the length of the cross product is its
                // area whichever way it winds. The sum must be 40 * 10 * 0.375 = 150, or the full
                // 400 without a fill, so overlapping triangles would show up as well.
                area += Length(glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position)) / 2;
                EXPECT_EQ(v[i].color.a, 0.5f);
            }
        }
        EXPECT_NEAR(area, fill == Fill::None ? 400 : 150, 0.01) << static_cast<int>(fill);
    }
}

TEST_F(UiLayoutTest, AScrollViewDrawsNothingOutsideItself) {
    Tap(CentreOf("Password"));
    InputFeed::Type("abc");
    Press(CentreOf("Go"));
    const Bitmap picture = Photographer().Take(*engine, "Widgets");
    const auto pixel = [&](Vec2 point) { return picture.At(static_cast<int>(point.x), static_cast<int>(point.y)); };
    EXPECT_GT(pixel(CentreOf("Row1")).g, pixel(CentreOf("Row1")).b);
    // Row3 lies outside the visible part of the list, so its centre must look like the background
    // near the corner.
    EXPECT_EQ(pixel(CentreOf("Row3")), pixel({2, 2}));
}

} // namespace
