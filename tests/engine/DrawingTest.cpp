/*
 * Draws the "Renderers" scene offscreen and checks the resulting pixels, and also whether a frame
 * was drawn at all. Tests add drawables whose paint functions read local variables, change the
 * scene or those variables, then call Draw and look at the kept picture. Much of it concerns
 * saving work: unchanged frames, worlds hidden under an opaque cover, and small changed areas are
 * checked both for being skipped and for still showing the right pixels. The last tests cover the
 * strips that a window of another shape shows around the picture.
 */
#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/desktop/Letterbox.hpp"
#include "engine/desktop/OffscreenView.hpp"
#include "engine/desktop/WindowShowing.hpp"
#include "engine/device/Screen.hpp"
#include "engine/gl/PictureKey.hpp"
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

    // Must be set before a frame is drawn, as calling an empty std::function throws.
    std::function<void(DrawList&)> paint;
};

// Draws in the world, for the cameras that see its layer.
class Sticker : public Drawable {
public:
    void Draw(DrawList& list, const Viewpoint& view) override { paint(list, view); }

    std::function<void(DrawList&, const Viewpoint&)> paint;
};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { LoadScene("Renderers"); }

    // The paint function may refer to a test's locals, so a later change to them shows in the next
    // frame; those locals have to outlive the last draw. The returned reference lets a test
    // destroy the overlay through its owner.
    Overlay& AddOverlay(int sortingOrder, std::function<void(DrawList&)> paint) {
        auto& overlay = SceneObject::Create("Overlay").Add<Overlay>();
        overlay.sortingOrder = sortingOrder;
        overlay.paint = std::move(paint);
        return overlay;
    }

    Sticker& AddSticker(int layer, std::function<void(DrawList&, const Viewpoint&)> paint) {
        SceneObject& owner = SceneObject::Create("Sticker");
        owner.SetLayer(layer);
        auto& sticker = owner.Add<Sticker>();
        // On top of the world and after its own drawables.
        sticker.onTop = true;
        sticker.sortingOrder = 10;
        sticker.paint = std::move(paint);
        return sticker;
    }

    // A rectangle across the plane that a camera looks at square on, 5 ahead, far wider than its view.
    static void CoverView(DrawList& list, const Viewpoint& view, Color color) {
        list.SetTransform(Compose(view.position + view.rotation * Vec3(0, 0, 5), view.rotation, Vec3(1)));
        list.AddQuad({{-50, -50}, {50, 50}}, nullptr, color);
    }

    // Whether a new picture was drawn.
    bool Draw() {
        // Stays false unless the view reports a new picture during the step. The pixels are copied
        // either way, so a skipped frame can be compared with the one before it.
        bool drawn = false;
        engine->Step(Engine::FrameSeconds, [&] { drawn = view.Draw(); });
        picture = view.Pixels();
        return drawn;
    }

    // Takes a point in picture pixels, with y running upwards, drops its fraction and scales the
    // bytes from 0..255 to 0..1.
    Color Pixel(Vec2 point) const {
        const Vec4 value = Vec4(picture.At(static_cast<int>(point.x), static_cast<int>(point.y))) / 255.f;
        return {value.r, value.g, value.b, value.a};
    }

    // Gives the pixel where the main camera sees this point, so something nearer to the camera
    // shows instead of what is at the point. It needs a main camera and a picture already drawn.
    Color Seen(Vec3 world) const { return Pixel(Camera::Main()->WorldToScreen(world)); }

    // Leaves alpha out. The limit of 0.06 is about 15 steps of 255 in one channel, which allows
    // for rounding and smoothed edges.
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
    // Red laid over the grass at 44 percent: green falls from 0.78 to about 0.585, a gap well
    // above what Near allows.
    EXPECT_TRUE(Near(Seen({0.8f, 0.7f, 0.8f}), Lerp(Grass, Red, 0.44f)));
    EXPECT_TRUE(Near(Seen({1.8f, 0.7f, 0.85f}), Grass)) << "the blend shape has flattened it";
}

TEST_F(DrawingTest, KeptSceneryHidesActorsAndFollowsEveryChange) {
    SceneObject& block = *Scenes::FindObject("Plain");
    // Drawn before the first change, so that anything kept from this frame would show up as stale
    // pixels after the move.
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
    // Thirty steps of 0.06 carry the object 1.8 along x, with a frame run after each, so that the
    // trail has a path to show.
    for (int frame = 0; frame < 30; ++frame) {
        comet.SetPosition(comet.Position() + Vec3(0.06f, 0, 0));
        Step();
    }
    Draw();

    EXPECT_TRUE(Near(Seen({-0.9f, 0.4f, -1}), Gold));
    EXPECT_TRUE(Near(Seen({-1.2f, 0.4f, -1}), Grass));
    EXPECT_GT(Seen({0, 0.4f, -1}).r, Seen({0, 0.4f, -1}).g * 2) << "the portrait of a red block";
    EXPECT_GT(Seen({1.5f, 0.3f, -2.6f}).b, 0.9f);

    // Time has to pass without any movement for the trail to run out.
    RunFor(1.1);
    Draw();
    EXPECT_TRUE(Near(Seen({1.5f, 0.3f, -2.6f}), Grass)) << "the trail has run out";
}

TEST_F(DrawingTest, TheOverlayIsSortedClippedAndShowsTextAndPictures) {
    const Camera& lens = *Scenes::FindObject("Lens")->Get<Camera>();
    // Added before the overlay of order 1 yet drawn over it, so the result depends on sortingOrder
    // and not on the order of adding.
    AddOverlay(2, [&](DrawList& list) {
        list.PushClip({{0, 0}, {50, 100}});
        list.AddQuad({{0, 0}, {100, 100}}, nullptr, Red);
        // Without this the text from x = 100 and the picture from x = 340 would be cut away by the
        // clip that ends at 50.
        list.PopClip();
        list.AddText({"I", {.size = 200}, {{100, 0}, {300, 200}}}, {.outlineColor = Gold, .outlineWidth = 20});
        list.AddPicture({{340, 0}, {540, 200}}, lens, {});
    });
    AddOverlay(1, [](DrawList& list) { list.AddQuad({{0, 0}, {540, 200}}, nullptr, Blue); });
    Draw();

    EXPECT_TRUE(Near(Pixel({25, 50}), Red));
    // Past the clip's edge at 50, so the red quad is cut off and the lower overlay shows.
    EXPECT_TRUE(Near(Pixel({75, 50}), Blue));
    EXPECT_TRUE(Near(Pixel({200, 100}), Color()));
    // Above the end of the letter's stroke but within its outline, while the point at the middle
    // of the box falls on the letter itself.
    EXPECT_TRUE(Near(Pixel({200, 180}), Gold));
    EXPECT_GT(Pixel({440, 100}).g, 0.3f) << "the block in the booth";
    EXPECT_TRUE(Near(Pixel({345, 195}), Blue)) << "the picture is clear around it";
}

TEST_F(DrawingTest, AFrameIsDrawnAgainOnlyWhenWhatItShowsHasChanged) {
    // Sparks fly in every frame.
    Scenes::FindObject("Sparks")->SetActive(false);
    SceneObject& block = *Scenes::FindObject("Plain");
    const Camera& lens = *Scenes::FindObject("Lens")->Get<Camera>();
    // The overlay reads both of these at each draw, so setting them is enough to change what it
    // lists.
    Color shade = Blue;
    bool showsLens = false;
    AddOverlay(1, [&](DrawList& list) {
        list.AddQuad({{0, 0}, {100, 100}}, nullptr, shade);
        if (showsLens) list.AddPicture({{340, 0}, {540, 200}}, lens, {});
    });
    ASSERT_TRUE(Draw());
    const Bitmap first = picture;
    EXPECT_FALSE(Draw());
    EXPECT_EQ(picture.pixels, first.pixels) << "the kept picture";

    // Changes pile up, as none is undone. Each must cause one new picture and then none, which
    // shows that the comparison is made with the latest frame and not the first.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a mesh moves", [&] { block.SetPosition(block.Position() + Vec3(0.5f, 0, 0)); }},
        {"a mesh is tinted", [&] { block.Get<MeshRenderer>()->tint = Gold; }},
        {"the overlay changes", [&] { shade = Red; }},
        {"the camera turns", [&] { Camera::Main()->Owner().SetRotation(Euler(50, 10, 0)); }},
        {"the screen's size changes", [] { Screen::SetSize(500, 960); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(Draw()) << change;
        EXPECT_FALSE(Draw()) << change;
    }
    EXPECT_TRUE(Near(Pixel({50, 50}), Red));

    // Another camera's picture may change with nothing else.
    showsLens = true;
    // Two draws in a row with nothing touched between them: the second must still draw, because
    // the frame holds another camera's picture.
    EXPECT_TRUE(Draw());
    EXPECT_TRUE(Draw());
}

TEST_F(DrawingTest, AnOpaqueOverlayOverTheWholeScreenHidesTheWorldFromDrawing) {
    SceneObject& block = *Scenes::FindObject("Plain");
    // Moves something in the world and reports whether that caused a new picture. False means the
    // world was left out of the comparison.
    const auto move = [&] {
        block.SetPosition(block.Position() + Vec3(0.1f, 0, 0));
        return Draw();
    };
    const Rect screen{{0, 0}, {540, 960}};
    // Turns the screen's rectangle by 45 degrees about its middle and enlarges it to 648 x 1152.
    // Its bounds then reach about 636 from the middle both ways, more than the 270 and 480 needed,
    // yet the screen's corner lies 530 out along a side that reaches 324. Judging by bounds alone
    // would take it for a cover.
    const Mat4 turned = Compose({270, 480, 0}, Euler(0, 0, 45), Vec3(1.2f)) * Compose({-270, -480, 0}, {}, Vec3(1));
    const std::pair<const char*, std::function<void(DrawList&)>> uncovered[] = {
        {"see-through", [&](DrawList& list) { list.AddQuad(screen, nullptr, Red.WithAlpha(0.99f)); }},
        {"a pixel short",
         [&](DrawList& list) {
             // Leaves the top row of pixels open.
             list.AddQuad({{0, 0}, {540, 959}}, nullptr, Red);
         }},
        {"turned",
         [&](DrawList& list) {
             list.SetTransform(turned);
             list.AddQuad(screen, nullptr, Red);
         }},
        {"clipped",
         [&](DrawList& list) {
             list.PushClip({{0, 0}, {540, 900}});
             list.AddQuad(screen, nullptr, Red);
         }},
        {"glowing",
         [&](DrawList& list) {
             // Additive colour is added to what lies beneath, so even an opaque quad lets the
             // world through.
             list.SetBlend(Blend::Additive);
             list.AddQuad(screen, nullptr, Red);
         }},
    };
    std::function<void(DrawList&)> cover;
    AddOverlay(1, [&](DrawList& list) {
        // Painted before the gold square, which therefore lies on top of the cover and must
        // survive it. The function has to be assigned before the first draw.
        cover(list);
        list.AddQuad({{0, 0}, {100, 100}}, nullptr, Gold);
    });
    for (const auto& [kind, paint] : uncovered) {
        cover = paint;
        // Takes up the change of overlay first, so that a new picture in the next line can come
        // from the moved block alone.
        Draw();
        EXPECT_TRUE(move()) << kind;
    }

    // Two covers in a row, the first larger than the screen: the later one must win, as the blue
    // pixel shows.
    cover = [&](DrawList& list) {
        list.AddQuad({{-10, -10}, {600, 1000}}, nullptr, Red);
        list.AddQuad(screen, nullptr, Blue);
    };
    EXPECT_TRUE(Draw());
    EXPECT_FALSE(move()) << "the world moves unseen";
    EXPECT_TRUE(Near(Pixel({300, 500}), Blue));
    EXPECT_TRUE(Near(Pixel({50, 50}), Gold)) << "what lies on the cover";
}

// At these widths 2 / width x width - 1 falls short of 1 in single precision, so clip space alone would find no cover.
TEST_F(DrawingTest, AnOverlayOfTheScreensOwnSizeCoversItAtAnyWidth) {
    SceneObject& block = *Scenes::FindObject("Plain");
    Rect cover;
    AddOverlay(1, [&](DrawList& list) { list.AddQuad(cover, nullptr, Red); });
    for (const glm::ivec2& size : {glm::ivec2{1284, 2778}, {209, 372}, {1913, 3400}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetSize(size.x, size.y);
        const auto moved = [&] {
            block.SetPosition(block.Position() + Vec3(0.1f, 0, 0));
            return Draw();
        };
        // The second and third cases leave one column or one row open, which must be enough for
        // the world to count again.
        for (const auto& [shortBy, covered] : {std::pair{Vec2(0), true}, {Vec2(1, 0), false}, {Vec2(0, 1), false}}) {
            cover = {{0, 0}, Vec2(size) - shortBy};
            // Settles the new size and cover, so that the draw inside moved reacts to the block
            // alone.
            Draw();
            EXPECT_EQ(moved(), !covered) << "short by " << shortBy.x << ", " << shortBy.y;
        }
    }
}

// A plain cover is painted with a clear wherever it lies, and what it hides is neither drawn nor counted.
TEST_F(DrawingTest, APlainCoverOverACamerasWholeViewHidesItsWorldAsOneOnTheOverlayDoes) {
    Scenes::FindObject("Sparks")->SetActive(false);
    SceneObject& block = *Scenes::FindObject("Plain");
    const Camera& lens = *Scenes::FindObject("Lens")->Get<Camera>();
    // Where a red block, the ground and the portrait show when nothing covers them.
    std::vector<Vec2> spots;
    for (const Vec3& world : {Vec3(-2, 0.7f, 0.6f), Vec3(0, 0, -4), Vec3(0, 0.4f, -1)}) {
        spots.push_back(Camera::Main()->WorldToScreen(world));
    }
    Color shade = Blue;
    // Lists the quad from the viewpoint it is handed, so the same function covers the main
    // camera's view and, further down, the lens's.
    const auto cover = [&](DrawList& list, const Viewpoint& view) { CoverView(list, view, shade); };
    const std::pair<const char*, std::function<Component&()>> covers[] = {
        {"on the overlay",
         [&]() -> Component& {
             return AddOverlay(1, [&](DrawList& list) { list.AddQuad({{0, 0}, {540, 960}}, nullptr, shade); });
         }},
        {"in the camera's view", [&]() -> Component& { return AddSticker(0, cover); }},
    };
    // Holds the picture of the first way of covering, which the second has to match byte for byte.
    std::optional<Bitmap> overlaid;
    for (const auto& [where, add] : covers) {
        shade = Blue;
        Component& added = add();
        Draw();
        for (const Vec2& spot : spots) {
            EXPECT_TRUE(Near(Pixel(spot), Blue)) << where << " at " << spot.x << "," << spot.y;
        }
        if (overlaid) {
            EXPECT_EQ(picture.pixels, overlaid->pixels) << where << ": as on the overlay";
        }
        overlaid = picture;

        // The move stays in place for the next round, which does no harm to the comparison, as the
        // block is hidden in both.
        block.SetPosition(block.Position() + Vec3(0.3f, 0, 0));
        EXPECT_FALSE(Draw()) << where << ": the block moves unseen";
        // A hidden world must not freeze the cover: its own colour still counts as a change.
        shade = Gold;
        EXPECT_TRUE(Draw()) << where;
        EXPECT_TRUE(Near(Pixel(spots[0]), Gold)) << where;
        // The old cover has to be gone before the next is added, or it would hide the world in its
        // place.
        Destroy(added.Owner());
        Step();
    }

    // The same in another camera's picture.
    AddSticker(5, cover);
    // Layer 5 is seen by the lens, so the cover lies in the booth's world and the picture of it
    // comes out blue.
    AddOverlay(1, [&](DrawList& list) { list.AddPicture({{340, 0}, {540, 200}}, lens, {}); });
    shade = Blue;
    Draw();
    EXPECT_TRUE(Near(Pixel({440, 100}), Blue)) << "no block in the booth";
}

// A picture of another camera costs drawing it, and can change with nothing else, so under a cover it is not drawn.
TEST_F(DrawingTest, APictureUnderACoverIsNeitherDrawnNorCounted) {
    Scenes::FindObject("Sparks")->SetActive(false);
    const Camera& lens = *Scenes::FindObject("Lens")->Get<Camera>();
    // Drawn whenever the booth's picture is.
    int boothDrawn = 0;
    AddSticker(5, [&](DrawList&, const Viewpoint&) { ++boothDrawn; });
    bool covered = true;
    const auto booth = [&](DrawList& list) { list.AddPicture({{340, 0}, {540, 200}}, lens, {}); };
    const auto cover = [&](DrawList& list) {
        if (covered) list.AddQuad({{0, 0}, {540, 960}}, nullptr, Blue);
    };
    const std::pair<const char*, std::function<std::vector<Component*>()>> pictures[] = {
        {"on the overlay",
         [&]() -> std::vector<Component*> {
             // The cover has the higher order and is drawn over the picture; the other way round
             // nothing would be hidden.
             return {&AddOverlay(1, booth), &AddOverlay(2, cover)};
         }},
        {"in the camera's view",
         [&]() -> std::vector<Component*> {
             // Both go into one list, where the quad added later covers the picture added before
             // it.
             return {&AddSticker(0, [&](DrawList& list, const Viewpoint& view) {
                 list.AddPicture({{-1, 0}, {1, 2}}, lens, {});
                 if (covered) CoverView(list, view, Blue);
             })};
         }},
    };
    for (const auto& [where, add] : pictures) {
        covered = true;
        const std::vector<Component*> added = add();
        boothDrawn = 0;
        EXPECT_TRUE(Draw()) << where;
        // A picture in sight would force a draw here, so false shows that the covered one is not
        // counted.
        EXPECT_FALSE(Draw()) << where;
        SceneObject& sitter = *Scenes::FindObject("Sitter");
        sitter.SetRotation(sitter.Rotation() * Euler(0, 30, 0));
        EXPECT_FALSE(Draw()) << where << ": the booth changes unseen";
        // The count was reset after the pieces were added, so it spans three frames under the
        // cover, including the one after the sitter turned.
        EXPECT_EQ(boothDrawn, 0) << where;

        covered = false;
        EXPECT_TRUE(Draw()) << where;
        EXPECT_GT(boothDrawn, 0) << where;
        // Nothing has changed since the last draw; the picture in sight is reason enough to draw.
        EXPECT_TRUE(Draw()) << where << ": a picture in sight may change with nothing else";
        for (Component* component : added) Destroy(component->Owner());
        Step();
    }
}

// On a cover, only the pixels of what has changed are drawn again: the rest of the last frame still holds.
TEST_F(DrawingTest, WhatMovesOnACoverLeavesNothingBehindAndDisturbsNothingElse) {
    // Two squares far apart, each redrawn in a box of its own.
    Vec2 at{100, 100};
    Vec2 far{440, 860};
    AddOverlay(1, [&](DrawList& list) {
        list.AddQuad({{0, 0}, {540, 960}}, nullptr, Blue);
        list.AddText({"I", {.size = 200}, {{300, 600}, {500, 800}}}, {.color = Gold});
        list.AddQuad({at - 20.f, at + 20.f}, nullptr, Red);
        list.AddQuad({far - 20.f, far + 20.f}, nullptr, Red);
    });
    Draw();
    // A copy of the first frame, as Draw replaces picture.
    const Bitmap whole = picture;
    at = {110, 150};
    far = {430, 820};
    EXPECT_TRUE(Draw());
    // The square spanned 80 to 120 both ways and now spans 90 to 130 by 130 to 170, so this point
    // was red and has to be painted over.
    EXPECT_TRUE(Near(Pixel({85, 85}), Blue)) << "where it was";
    EXPECT_TRUE(Near(Pixel({110, 165}), Red));
    EXPECT_TRUE(Near(Pixel({455, 875}), Blue)) << "where the far one was";
    EXPECT_TRUE(Near(Pixel({430, 805}), Red));
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            // Skips the two corners where the squares moved. Everything else, the text between
            // them included, must match exactly and not just nearly.
            if ((x < 200 && y < 250) || (x > 380 && y > 770)) continue;
            ASSERT_EQ(picture.At(x, y), whole.At(x, y)) << x << "," << y;
        }
    }
}

TEST(PictureKeyTest, TheChangedAreaHoldsWhatMovedFromWhereItWasToWhereItIs) {
    // Builds the key of a frame with a full blue cover and, by default, one red square of 10 at
    // the given corner; pieces counts the cover too.
    const auto key = [](Vec2 at, int pieces = 2, const Camera* picture = nullptr) {
        DrawList list;
        list.AddQuad({{0, 0}, {540, 960}}, nullptr, Blue);
        for (int i = 1; i < pieces; ++i) list.AddQuad({at, at + 10.f}, nullptr, Red);
        if (picture) list.AddPicture({{0, 0}, {10, 10}}, *picture, {});
        PictureKey made({540, 960});
        made.SetOverlay(std::move(list));
        return made;
    };
    const PictureKey drawn = key({100, 100});
    const std::optional<ChangedAreas> moved = key({200, 50}).Changed(drawn);
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->Boxes().size(), 1u);
    // The square went from 100..110 both ways to 200..210 by 50..60. The box around both is (100,
    // 50) to (210, 110), widened by one pixel on every side.
    EXPECT_EQ(moved->Boxes()[0].min, glm::ivec2(99, 49));
    EXPECT_EQ(moved->Boxes()[0].max, glm::ivec2(211, 111));
    // An empty result means that nothing changed, while no result at all means that the change
    // cannot be given as areas and the whole picture is in question.
    EXPECT_TRUE(key({100, 100}).Changed(drawn)->IsEmpty());
    // The square reaches 545 by 965, so its box is cut off at the picture's edge.
    EXPECT_EQ(key({535, 955}).Changed(drawn)->Boxes()[0].max, glm::ivec2(540, 960)) << "within the picture";
    EXPECT_FALSE(key({100, 100}, 3).Changed(drawn)) << "a piece more";

    PictureKey seen = key({100, 100});
    seen.SetSight({}, {}, {}, {});
    EXPECT_FALSE(seen.Changed(drawn)) << "a camera's sight, which is not in pixels";
}

TEST(PictureKeyTest, ThingsThatChangeFarApartKeepABoxEach) {
    // Squares of 10 at these corners; the first frame has them all at their places, the next moves those asked.
    const std::vector<Vec2> places{{100, 100}, {100, 900}, {400, 500}, {405, 500}, {20, 20}, {500, 20}, {500, 900}};
    const auto key = [&](const std::vector<std::size_t>& moved) {
        DrawList list;
        for (std::size_t i = 0; i < places.size(); ++i) {
            // A moved square rises by 2, so the one at (100, 100) touches 100..110 by 100..112,
            // and its box is (99, 99) to (111, 113) with the margin.
            const Vec2 at = places[i] + (std::ranges::count(moved, i) ? Vec2(0, 2) : Vec2());
            list.AddQuad({at, at + 10.f}, nullptr, Red);
        }
        PictureKey made({540, 960});
        made.SetOverlay(std::move(list));
        return made;
    };
    const PictureKey drawn = key({});
    const struct {
        const char* what;
        std::vector<std::size_t> moved;
        std::vector<PixelArea> boxes;
    } cases[] = {
        {"one", {0}, {{{99, 99}, {111, 113}}}},
        {"two far apart", {0, 1}, {{{99, 99}, {111, 113}}, {{99, 899}, {111, 913}}}},
        {"two that overlap, as one", {2, 3}, {{{399, 499}, {416, 513}}}},
        {"more than the boxes allow: the two whose union adds least share one",
         {0, 1, 2, 4, 5},
         {{{19, 19}, {511, 33}}, {{99, 99}, {111, 113}}, {{399, 499}, {411, 513}}, {{99, 899}, {111, 913}}}},
    };
    for (const auto& [what, moved, boxes] : cases) {
        const std::optional<ChangedAreas> changed = key(moved).Changed(drawn);
        ASSERT_TRUE(changed) << what;
        // In any order, listed from the bottom up.
        std::vector<PixelArea> found = changed->Boxes();
        std::ranges::sort(found, {}, [](const PixelArea& box) { return std::tuple(box.min.y, box.min.x); });
        ASSERT_EQ(found.size(), boxes.size()) << what;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(found[i].min, boxes[i].min) << what << ", box " << i;
            EXPECT_EQ(found[i].max, boxes[i].max) << what << ", box " << i;
        }
    }
}

TEST_F(DrawingTest, OneViewServesARelaunchedEngine) {
    Draw();
    const Bitmap before = picture;
    // The view belongs to the fixture and stays, while the engine is started again and the scene
    // loaded anew, so whatever the view kept from the first run must not spoil the second.
    Relaunch();
    LoadScene("Renderers");
    Draw();

    // Sprites now lie elsewhere in the atlas, which rounds their edges a little differently.
    const auto alike = [](Vec4 a, Vec4 b) { return glm::distance(a, b) < 4; };
    // Allows a distance under 4 in byte values over the four channels, taken pixel by pixel.
    EXPECT_TRUE(std::ranges::equal(picture.pixels, before.pixels, alike));
    view.SavePng(scratch.Location() / "frame.png");
    EXPECT_GT(std::filesystem::file_size(scratch.Location() / "frame.png"), 1000u);
    // The view does not create the missing folder but reports the failure.
    EXPECT_THROW(view.SavePng(scratch.Location() / "missing/frame.png"), std::runtime_error);
}

TEST_F(DrawingTest, AWindowOfAnotherShapeShowsWhatLiesAroundThePicture) {
    // The picture is 540 pixels wide, so 270 are left on either side; the blue shape is beyond its left edge.
    constexpr glm::ivec2 Window{1080, 960};
    // Where the picture starts in the window: (1080 - 540) / 2 = 270. Heights are equal, so the
    // picture is not scaled and its pixels can be compared one to one.
    const Vec2 corner{270, 0};
    Camera::Main()->Owner().SetPosition({5, 0, 0});
    Draw();
    Bitmap framed = view.PixelsIn(Window);
    // Reads framed by reference, so it follows each later assignment to it.
    const auto at = [&](Vec2 point) {
        const Vec4 value = Vec4(framed.At(static_cast<int>(point.x), static_cast<int>(point.y))) / 255.f;
        return Color{value.r, value.g, value.b};
    };
    const auto brightness = [&](Vec2 point) { return at(point).r + at(point).g + at(point).b; };

    for (const Vec2& point : {Vec2(10, 10), Vec2(270, 480), Vec2(539, 959)}) {
        EXPECT_EQ(framed.At(static_cast<int>(point.x + corner.x), static_cast<int>(point.y)),
                  picture.At(static_cast<int>(point.x), static_cast<int>(point.y)));
    }
    // The shape projects to a negative x in the picture; adding the corner turns that into a place
    // in the window's left strip.
    const Color shape = at(Vec2(Camera::Main()->WorldToScreen({0, 0.2f, 3.6f})) + corner);
    EXPECT_GT(shape.b, shape.r) << "the blue shape, dimmed";
    EXPECT_GT(shape.b, shape.g);
    const Color grass = at({40, 100});
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, 0.25f) << "dimmed, not dark";
    EXPECT_LT(grass.g, Grass.g * 0.85f);
    // x = 266 lies 4 pixels outside the picture's edge, x = 40 far out. The next line checks the
    // mirrored places on the right.
    EXPECT_LT(brightness({266, 100}), brightness({40, 100}) * 0.9f) << "darker next to the picture";
    EXPECT_LT(brightness({1080 - 266, 100}), brightness({1040, 100}) * 0.9f);

    Scenes::FindObject("Ground")->Get<MeshRenderer>()->tint = Gold;
    Draw();
    framed = view.PixelsIn(Window);
    EXPECT_GT(at({40, 100}).r, at({40, 100}).b * 1.5f) << "the kept scenery follows a change";

    // With no camera, the picture's edges run on outwards.
    Camera::Main()->Owner().SetActive(false);
    // Different colours on the two halves tell which edge each strip was continued from.
    AddOverlay(0, [](DrawList& list) {
        list.AddQuad({{0, 0}, {270, 960}}, nullptr, Red);
        list.AddQuad({{270, 0}, {540, 960}}, nullptr, Blue);
    });
    Draw();
    framed = view.PixelsIn(Window);
    EXPECT_GT(at({20, 500}).r, at({20, 500}).b + 0.2f);
    EXPECT_GT(at({1060, 500}).b, at({1060, 500}).r + 0.2f);
    EXPECT_EQ(view.PixelsIn({540, 960}).pixels, picture.pixels) << "a window of the picture's shape shows it alone";
}

TEST_F(DrawingTest, TheSurroundFollowsTheSceneryOfThePictureAndLeavesOutWhatIsGoneSince) {
    constexpr glm::ivec2 Window{1080, 960};
    SceneObject& shapes = *Scenes::FindObject("Shapes");
    Camera::Main()->Owner().SetPosition({5, 0, 0});
    // Worked out while the shape still exists, as the place is needed after it has been destroyed.
    const Vec2 shape = Vec2(Camera::Main()->WorldToScreen({0, 0.2f, 3.6f})) + Vec2(270, 0);
    const auto surround = [&] {
        Draw();
        return view.PixelsIn(Window);
    };
    // The left strip, which holds the shapes and their shadow.
    const auto brightness = [](const Bitmap& framed) {
        // Adds up every fourth pixel both ways, 240 x 68 of them. At most 765 each, they stay
        // below 2^24, so the float sum is exact.
        float sum = 0;
        for (int y = 0; y < framed.height; y += 4) {
            for (int x = 0; x < 270; x += 4) sum += glm::dot(Vec3(framed.At(x, y)), Vec3(1));
        }
        return sum;
    };

    const Bitmap shaded = surround();
    shapes.Get<MeshRenderer>()->castsShadow = false;
    const Bitmap sunlit = surround();
    EXPECT_GT(brightness(sunlit), brightness(shaded)) << "a shadow that is no longer cast";

    Draw();
    // Destroyed after the last draw and before the window's picture is made, so the surround must
    // not rely on scenery noted during that draw.
    Destroy(shapes);
    Step();
    const Bitmap framed = view.PixelsIn(Window);
    const Vec3 seen = Vec3(framed.At(static_cast<int>(shape.x), static_cast<int>(shape.y)));
    EXPECT_GT(seen.g, seen.b) << "the grass where the blue shape was";
}

// What the window is given, as the game's window does it: only when a frame drew or the window lost its picture.
TEST_F(DrawingTest, UnderACoverTheWindowIsGivenWhatLiesAroundThePictureWheneverThatChanges) {
    Scenes::FindObject("Sparks")->SetActive(false);
    SceneObject& camera = Camera::Main()->Owner();
    camera.SetPosition({5, 0, 0});
    Color mark = Gold;
    AddOverlay(1, [&](DrawList& list) {
        list.AddQuad({{0, 0}, {540, 960}}, nullptr, Blue);
        list.AddQuad({{100, 100}, {200, 200}}, nullptr, mark);
    });
    glm::ivec2 window{1080, 960};
    WindowShowing showing;
    Bitmap given;
    // Whether the window was given a new frame.
    const auto frame = [&] {
        bool drawn = false;
        // Passing the window's size makes the view answer for the strips around the picture as
        // well as for the picture itself.
        engine->Step(Engine::FrameSeconds, [&] { drawn = view.Draw(window); });
        // When nothing needs showing, given keeps the older pixels, which the loop below then
        // compares with what would be drawn now.
        if (!showing.NeedsShowing(drawn, window)) return false;
        given = view.PixelsIn(window);
        return true;
    };
    ASSERT_TRUE(frame());

    SceneObject& shapes = *Scenes::FindObject("Shapes");
    // The order matters, as changes stay in force: the shapes are used before the entry that
    // destroys them, and the camera is switched off and on again around the entries that need it
    // gone.
    const struct {
        const char* what;
        std::function<void()> make;
        bool given;
    } changes[] = {
        {"nothing", [] {}, false},
        {"an actor moves, which the surround leaves out",
         [] { Scenes::FindObject("Plain")->SetPosition(Vec3(-2, 0, 1)); }, false},
        {"the scenery is tinted", [] { Scenes::FindObject("Ground")->Get<MeshRenderer>()->tint = Gold; }, true},
        {"the scenery moves", [&] { shapes.SetPosition(Vec3(0, 0, 3)); }, true},
        {"the scenery casts no shadow", [&] { shapes.Get<MeshRenderer>()->castsShadow = false; }, true},
        {"the scenery is destroyed",
         [&] {
             Destroy(shapes);
             Step();
         },
         true},
        {"the sun turns", [] { Scenes::FindObject("Sun")->SetRotation(Euler(60, 20, 0)); }, true},
        {"the camera moves", [&] { camera.SetPosition(Vec3(4, 0, 0)); }, true},
        {"the camera turns", [&] { camera.SetRotation(Euler(50, 10, 0)); }, true},
        {"the cover changes", [&] { mark = Red; }, true},
        {"the window is resized", [&] { window = glm::ivec2(1000, 960); }, true},
        {"the window takes the picture's shape", [&] { window = glm::ivec2(540, 960); }, true},
        {"the scenery changes in a window of the picture's shape",
         [] { Scenes::FindObject("Ground")->Get<MeshRenderer>()->tint = Grass; }, false},
        {"the window is widened", [&] { window = glm::ivec2(1080, 960); }, true},
        {"the picture's size changes", [] { Screen::SetSize(500, 960); }, true},
        {"the camera is gone, so the picture's edges are drawn outwards", [&] { camera.SetActive(false); }, true},
        {"the cover changes, and its edges with it", [&] { mark = Gold; }, true},
        {"an actor moves with no camera", [] { Scenes::FindObject("Plain")->SetPosition(Vec3(-2, 0, 0.6f)); }, false},
        {"a camera again", [&] { camera.SetActive(true); }, true},
    };
    for (const auto& [what, make, expected] : changes) {
        make();
        EXPECT_EQ(frame(), expected) << what;
        // Checked even when no frame was given, so a change that went unnoticed shows up as a
        // window with old pixels.
        EXPECT_EQ(given.pixels, view.PixelsIn(window).pixels) << what << ": the window holds what is drawn";
        EXPECT_FALSE(frame()) << what << ", then nothing";
    }
}

TEST(LetterboxTest, KeepsTheShapeAndMapsPointsOnADenseScreen) {
    const Letterbox wide{.aspect = 0.5f, .windowPoints = {800, 400}, .windowPixels = {1600, 800}};
    EXPECT_EQ(wide.PictureSize(), glm::ivec2(400, 800));
    // The picture is 400 of 1600 pixels wide, leaving bars of 600 pixels or 300 points. Window
    // points run downwards and picture points upwards, so the window's bottom at y = 400 is the
    // picture's 0.
    EXPECT_EQ(wide.ToPicture({300, 400}), Vec2(0, 0));
    // 500 points are 1000 pixels; less the bar of 600 that leaves 400, the right edge, and the
    // window's top is the picture's 800.
    EXPECT_EQ(wide.ToPicture({500, 0}), Vec2(400, 800));

    const Letterbox tall{.aspect = 0.5f, .windowPoints = {100, 400}, .windowPixels = {100, 400}};
    EXPECT_EQ(tall.PictureSize(), glm::ivec2(100, 200));
    // Here the bars lie above and below, 100 pixels each, so the picture's bottom is at 400 - 100
    // = 300.
    EXPECT_EQ(tall.ToPicture({0, 300}), Vec2(0, 0));
}

} // namespace
