#include "board/TutorialManager.hpp"
#include "engine/ui/Pointer.hpp"
#include "shell/ShellTest.hpp"
#include "shell/hud/GameUI.hpp"
#include "support/Photographer.hpp"

namespace {

using namespace PlayerDataPrefabs;

struct Display {
    int width;
    int height;
};

void PrintTo(const Display& display, std::ostream* out) {
    *out << display.width << 'x' << display.height;
}

using Quad = std::array<Vec2, 4>;

Quad QuadOf(SceneObject& object) {
    const auto corners = UiRect::Of(object).WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[1]), Vec2(corners[2]), Vec2(corners[3])};
}

Rect BoundsOf(const Quad& quad) {
    return {glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])),
            glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]))};
}

Rect RectOf(SceneObject& object) {
    return BoundsOf(QuadOf(object));
}

// A label's text where it is drawn, else the whole rectangle.
Rect SeenPartOf(SceneObject& object) {
    const Rect rect = RectOf(object);
    const Label* label = object.Get<Label>();
    if (!label) return rect;
    const Vec2 half = glm::min(label->PreferredSize() * Vec2(object.WorldScale()), rect.Size()) / 2.f;
    return {rect.Centre() - half, rect.Centre() + half};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Separating axes of a convex quad, which may be turned, and a rectangle.
bool Overlap(const Quad& quad, const Rect& rect) {
    const Rect box = BoundsOf(quad);
    if (box.min.x >= rect.max.x || box.max.x <= rect.min.x || box.min.y >= rect.max.y || box.max.y <= rect.min.y) {
        return false;
    }
    const Quad corners{rect.min, Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}};
    for (int edge = 0; edge < 4; ++edge) {
        const Vec2 from = quad[edge];
        const Vec2 along = quad[(edge + 1) % 4] - from;
        const Vec2 normal{-along.y, along.x};
        const float inside = glm::dot(quad[(edge + 2) % 4] - from, normal);
        const bool separated =
            std::ranges::all_of(corners, [&](Vec2 corner) { return glm::dot(corner - from, normal) * inside <= 0; });
        if (separated) return false;
    }
    return true;
}

// How far a colour is from the dark edge and the gold of Sprites/UI/Focus, or any blend of the two.
float FromRing(Vec3 colour) {
    const Vec3 dark{31, 27, 61};
    const Vec3 gold{255, 216, 74};
    const float along = Clamp01(glm::dot(colour - dark, gold - dark) / glm::dot(gold - dark, gold - dark));
    return Length(colour - Lerp(dark, gold, along));
}

struct Pointing {
    const char* name;
    SceneObject& button;
    // What the player is shown besides the button; each names an object with a graphic.
    std::vector<std::string> inSight;
};

class TutorialLayoutTest : public ShellTest, public testing::WithParamInterface<Display> {
protected:
    // While the step waits for its button: the caption's box stays on the screen and off the button, and the hand,
    // which points at the button, stays on the screen through a whole poke; neither covers anything else that the step
    // shows. The highlight is whole on the screen, and meets the button so that nothing of what lies behind shows
    // between them.
    void ExpectClear(const Pointing& step) {
        SCOPED_TRACE(step.name);
        const Rect screen{{}, Screen::Size()};
        SceneObject& button = step.button;
        const Rect face = RectOf(button);
        std::vector<Rect> shown;
        for (const std::string& path : step.inSight) shown.push_back(SeenPartOf(ObjectAt(path)));
        ASSERT_TRUE(TutorialManager::Instance()->IsShow());

        SceneObject& caption = ObjectAt("Caption");
        const Rect box = RectOf(caption);
        EXPECT_TRUE(Inside(box, screen));
        EXPECT_FALSE(Overlap(QuadOf(caption), face));
        for (const Rect& part : shown) EXPECT_FALSE(Overlap(QuadOf(caption), part));
        // Nothing above the overlay, such as an advert, hides the box.
        for (const Vec2& corner : QuadOf(caption)) {
            const SceneObject* top = UiPointer::HitTest(Lerp(corner, box.Centre(), 0.05f));
            EXPECT_TRUE(top && top->GetInParents<TutorialManager>());
        }
        // The ring of Sprites/UI/Focus begins 25 canvas units in from its edge.
        const Rect highlight = RectOf(ObjectAt("Hole/Frame"));
        const float ring = 25 * ObjectAt("Hole/Frame").WorldScale().x;
        EXPECT_TRUE(Inside(highlight, screen));
        EXPECT_TRUE(Inside({highlight.min + ring, highlight.max - ring}, face));
        // Drawn, it shows its own colours just inside each corner of the button's rectangle, where a rounded button
        // leaves what lies behind it.
        const Bitmap picture = Photographer().Take(*engine, "tutorial");
        const float inside = 8 * ObjectAt("Hole/Frame").WorldScale().x;
        for (const Vec2& corner : {face.min, face.max, Vec2{face.min.x, face.max.y}, Vec2{face.max.x, face.min.y}}) {
            const Vec2 point = corner + glm::sign(face.Centre() - corner) * inside;
            const Vec3 seen = Vec3(picture.At(static_cast<int>(point.x), static_cast<int>(point.y)));
            EXPECT_LT(FromRing(seen), 24) << seen.r << ' ' << seen.g << ' ' << seen.b;
        }
        for (int frame = 0; frame < 10; ++frame) {
            const Quad hand = QuadOf(ObjectAt("PointingHand/Arm/Hand"));
            EXPECT_TRUE(Inside(BoundsOf(hand), screen)) << frame;
            for (const Rect& part : shown) EXPECT_FALSE(Overlap(hand, part)) << frame;
            RunFor(0.08);
        }
    }
};

TEST_P(TutorialLayoutTest, TheCaptionAndTheHandLeaveInSightWhatTheStepsPointAt) {
    const Display display = GetParam();
    Screen::SetSize(display.width, display.height);
    struct Tutorial {
        int stage;
        bool DataCreatePlayer::*passed;
        Ref<Button> GameUI::*opens;
        const char* popup;
    };
    for (const Tutorial& tutorial :
         {Tutorial{5, &DataCreatePlayer::isPassTutorialFrenzy, &GameUI::frenzyButton, "FrenzyPopup"},
          Tutorial{6, &DataCreatePlayer::isPassTutorialAutoMerge, &GameUI::autoMergeButton, "AutoMergePopup"}}) {
        SET_CURRENT_STAGE(tutorial.stage);
        EnterBattle();
        GameManager::Instance()->dataCreatePlayer.*tutorial.passed = false;
        GameUI& hud = Screens().GameUI();
        hud.startButton->Click();
        RunFor(1);
        const std::string body = std::string(tutorial.popup) + "/Body/";
        ExpectClear({"the button", (hud.*tutorial.opens)->Owner(), {}});
        (hud.*tutorial.opens)->Click();
        RunFor(1);
        ExpectClear(
            {"the popup",
             ObjectAt(body + "Offers/ClaimFree"),
             {body + "Ribbon/Title", body + "Showpiece/Picture", body + "Pitch", body + "Gauge", body + "Close"}});
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, TutorialLayoutTest,
                         testing::Values(Display{540, 960}, Display{1080, 2340}, Display{1080, 2400},
                                         Display{1536, 2048}, Display{1280, 720}, Display{1920, 1080},
                                         Display{700, 700}, Display{420, 1300}));

} // namespace
