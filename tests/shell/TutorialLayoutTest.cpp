#include "board/TutorialManager.hpp"
#include "board/tutorial/PointingHand.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Pointer.hpp"
#include "shell/ShellTest.hpp"
#include "shell/hud/GameUI.hpp"
#include "support/Displays.hpp"
#include "support/Overlap.hpp"
#include "support/Photographer.hpp"

namespace {

using namespace PlayerDataPrefabs;

using Quad = std::array<Vec2, 4>;

Quad QuadOf(SceneObject& object) {
    const auto corners = UiRect::Of(object).WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[1]), Vec2(corners[2]), Vec2(corners[3])};
}

Rect RectOf(SceneObject& object) {
    return BoundsOf(QuadOf(object));
}

// What the player sees of an object, as its canvas draws it: a label's letters with their outline, else its rectangle.
Rect SeenPartOf(SceneObject& object) {
    const Label* label = object.Get<Label>();
    if (!label) return RectOf(object);
    DrawList list;
    list.SetTransform(object.WorldMatrix());
    label->Paint(list, {.toWorld = object.WorldMatrix(), .bounds = UiRect::Of(object).Bounds(), .drawing = true});
    std::vector<Vec2> drawn;
    for (const DrawList::Piece& piece : list.Pieces()) {
        for (const DrawVertex& vertex : list.VerticesOf(piece)) drawn.emplace_back(vertex.position);
    }
    return BoundsOf(drawn);
}

bool Inside(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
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

INSTANTIATE_TEST_SUITE_P(Displays, TutorialLayoutTest, testing::ValuesIn(Displays));

using PointingHandTest = ShellTest;

// Asking where the hand would reach from a side turns nothing; turned to come from that side, the hand lies there, with
// its fingertip on the button.
TEST_F(PointingHandTest, WhereTheHandWouldReachIsWhereItGoesAndAskingMovesNothing) {
    using enum CaptionLayout::Side;
    EnterBattle();
    UiRect& arm = ComponentAt<UiRect>("PointingHand/Arm");
    const UiRect& palm = ComponentAt<UiRect>("PointingHand/Arm/Hand");
    const PointingHand hand(arm, palm, EulerAngles(arm.Owner().LocalRotation()).z, ObjectAt("Panel").WorldScale().x);
    const Rect button = CaptionLayout::OnScreen(UiRect::Of(Screens().GameUI().startButton->Owner()));
    ObjectAt("PointingHand").SetPosition({button.Centre(), 0});
    for (const CaptionLayout::Side side : {Above, Below, Left, Right}) {
        SCOPED_TRACE(static_cast<int>(side));
        const Mat4 before = palm.Owner().WorldMatrix();
        const Rect reach = hand.ReachFrom(side, button);
        EXPECT_EQ(palm.Owner().WorldMatrix(), before);
        hand.PointFrom(side, button);
        EXPECT_TRUE(Inside(CaptionLayout::OnScreen(palm), {reach.min - 0.01f, reach.max + 0.01f}));
        EXPECT_TRUE(button.Contains(Vec2(arm.Owner().Position())));
    }
}

} // namespace
