#include "board/TowerManager.hpp"
#include "board/TutorialManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "foundation/GameUtils.hpp"
#include "shell/ShellTest.hpp"
#include "shell/hud/GameUI.hpp"
#include "support/Displays.hpp"

namespace {

// The reference phone first: the field is laid out for it.
std::vector<Display> Shapes() {
    std::vector<Display> shapes{{1080, 1920}, {768, 1024}};
    shapes.insert(shapes.end(), std::begin(Displays), std::end(Displays));
    return shapes;
}

// Of the cave's mouth with the rocks over it, above the road that leaves it.
constexpr float CaveHeight = 1;

using FramingTest = ShellTest;

// The canvases on the screen that stand inside no other.
std::vector<const SceneObject*> OutermostCanvases() {
    std::vector<const SceneObject*> found;
    Canvas::Overlays().ForEach([&](Canvas& canvas) {
        const SceneObject* parent = canvas.Owner().Parent();
        if (!parent || !parent->GetInParents<Canvas>()) found.push_back(&canvas.Owner());
    });
    return found;
}

const SceneObject& OutermostCanvasOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const Canvas* above = parent ? parent->GetInParents<Canvas>() : nullptr;
    return above ? OutermostCanvasOf(above->Owner()) : object;
}

// A screen a few pixels short of 16:9 has the reference shape at two decimals: the overlays of the outside services
// are scaled as the game's own screens are, by the reference width.
TEST_F(FramingTest, JustShortOf16By9TheOverlaysAndTheScreensAllKeepTheReferenceWidth) {
    Screen::SetSize(1000, 1776);
    const auto expectWidthKept = [](std::string_view overlay) {
        SCOPED_TRACE(overlay);
        const std::vector<const SceneObject*> canvases = OutermostCanvases();
        for (const SceneObject* canvas : canvases) {
            EXPECT_FLOAT_EQ(canvas->LocalScale().x, 1000.f / 1080) << canvas->PathName();
        }
        if (overlay.empty()) return;
        const SceneObject* button = LocalServices::FindButton(overlay);
        ASSERT_NE(button, nullptr);
        EXPECT_THAT(canvases, testing::Contains(&OutermostCanvasOf(*button)));
    };
    LoadScene("Loading");
    ASSERT_TRUE(RunUntil([] { return LocalServices::Overlay() == "consent"; }, 2));
    expectWidthKept("Consent.accept");
    TapOverlay("Consent.accept");
    ASSERT_TRUE(RunUntil([] { return LocalServices::Overlay() == "appOpen"; }, 10));
    expectWidthKept("Ad.close");
    TapOverlay("Ad.close");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "GamePlay"; }, 10));
    ASSERT_TRUE(RunUntil([] { return LocalServices::Banner() != "none"; }, 10));
    expectWidthKept({});
    // A new player: the start button brings the tutorial, with the rectangle advert.
    Screens().GameUI().startButton->Click();
    ASSERT_TRUE(RunUntil([] { return LocalServices::Rectangle() != "none"; }, 10));
    ASSERT_TRUE(TutorialManager::Instance()->IsShow());
    expectWidthKept({});
    for (const char* part : {"Canvas", "Tutorial"}) {
        EXPECT_THAT(OutermostCanvases(), testing::Contains(&ObjectAt(part))) << part;
    }
}

// Whatever the shape, the HUD leaves the cave and the board in sight, and a slot keeps the depth on screen that the
// unit on it is made for: a flatter view would raise each unit into the slot behind.
TEST_F(FramingTest, EveryShapeSeesTheCaveAndTheBoardAsTheReferencePhoneDoes) {
    float referenceDepth = 0;
    for (const auto [width, height] : Shapes()) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        Screen::SetSize(width, height);
        EnterBattle();
        const Camera& camera = *Camera::Main();
        const auto onScreen = [&](Vec3 world) { return Vec2(camera.WorldToScreen(world)); };
        const auto& slots = TowerManager::SelectInfos();
        const Vec3 caveTop =
            Lerp(ObjectAt("Point0").Position(), ObjectAt("Point1").Position(), 0.5f) + Vec3(0, CaveHeight, 0);

        // Slot c * 3 + 2 is at the front of column c, and c * 3 at its back.
        float depth = Infinity;
        for (int column = 0; column < GameUtils::BOARD_SLOT_COL; ++column) {
            for (const int row : {0, 1}) {
                const Vec3 slot = slots[column * 3 + row + 1].GetPos();
                const float rise = onScreen(slot + Vec3(0, 1, 0)).y - onScreen(slot).y;
                depth = std::min(depth, (onScreen(slots[column * 3 + row].GetPos()).y - onScreen(slot).y) / rise);
            }
        }
        if (referenceDepth == 0) referenceDepth = depth;
        EXPECT_GT(depth, referenceDepth * 0.97f) << "in heights of a unit";

        const float topBarBottom = UiRect::Of(ObjectAt("Purse")).WorldCorners()[0].y;
        EXPECT_LT(onScreen(caveTop).y, topBarBottom) << "the gold counter";
        const Vec2 frontLeft = onScreen(slots[2].GetPos());
        const Vec2 frontRight = onScreen(slots[GameUtils::BOARD_SLOT_COUNT - 1].GetPos());
        EXPECT_GT(frontLeft.x, 0);
        EXPECT_LT(frontRight.x, Screen::Size().x);
        const float bottomBarTop = UiRect::Of(*Screens().GameUI().bottomBar).WorldCorners()[1].y;
        EXPECT_GT(std::min(frontLeft.y, frontRight.y), bottomBarTop) << "the bottom bar";
    }
}

} // namespace
