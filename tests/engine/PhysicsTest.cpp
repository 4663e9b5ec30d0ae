/*
 * Checks ray, line and sphere queries against placed colliders, then the way from a pointer press
 * to the object under it. The query tests build their objects in code and compare names or hit
 * points. The picking tests load a small scene from JSON, drive the pointer through the fixture
 * and read what the target heard. Both rest on the default shapes being one unit across.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Picking.hpp"
#include "engine/physics/ScreenCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "support/EngineTest.hpp"

using testing::ElementsAre;

namespace {

// The returned reference lets a caller go on to scale, turn or switch off the object in the same
// statement.
template <class Shape>
SceneObject& Place(std::string name, Vec3 position, int layer = 0) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    object.SetLayer(layer);
    object.Add<Shape>();
    return object;
}

std::string NameOf(const std::optional<RayHit>& hit) {
    return hit ? hit->object->Name() : "nothing";
}

// Writes P, H, R and C for press, held, release and cancel; a run of held frames is one H.
class PressLog final : public Component, public PressReceiver {
public:
    void OnPress() override { heard += 'P'; }
    void OnPressHeld() override { heard += heard.ends_with('H') ? "" : "H"; }
    void OnRelease() override { heard += 'R'; }
    void OnPressCancelled() override { heard += 'C'; }

    std::string heard;
};

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ACastFindsTheNearestColliderThatCounts) {
    Place<HitBox>("Far", {0, 0, 9}, 31);
    // Its centre is 0.2 from the ray's start and its radius 0.5, so the ray begins inside it; such
    // a collider does not count as a hit.
    Place<HitSphere>("Around the start", {0, 0, 0.2f});
    Place<HitBox>("Also around the start", {});
    Place<HitBox>("Behind", {0, 0, -3});
    Place<HitBox>("Ignored", {0, 0, 2}, IgnoreRaycastLayer);
    Place<HitBox>("Off", {0, 0, 3}).SetActive(false);
    SceneObject& near = Place<HitSphere>("Near", {0, 0, 5});

    EXPECT_EQ(NameOf(Physics::CastRay({})), "Near");
    EXPECT_FLOAT_EQ(Physics::CastRay({})->point.z, 4.5f);
    EXPECT_EQ(NameOf(Physics::CastRay({}, Infinity, MaskOf(31, 4))), "Far");
    // The sphere's near side is at 5 - 0.5 = 4.5, so a line that ends at 4.4 stops short of it.
    EXPECT_EQ(NameOf(Physics::CastLine({}, {0, 0, 4.4f})), "nothing");
    EXPECT_EQ(NameOf(Physics::CastLine({}, {})), "nothing");

    near.SetPosition({2, 0, 5});
    EXPECT_EQ(NameOf(Physics::CastRay({})), "Far");
    // The ray passes 2 to the side of the centre. It can hit only if the largest scale widens the
    // whole sphere, to a radius of 0.5 * 5 = 2.5.
    near.SetLocalScale({1, 5, 1});
    EXPECT_EQ(NameOf(Physics::CastRay({})), "Near");
}

TEST_F(PhysicsTest, AFlatTileTurnsAndStretchesWithItsObject) {
    SceneObject& tile = Place<HitBox>("Tile", {10, 1, 0});
    tile.Get<HitBox>()->size = {1, 1, 0};
    tile.SetRotation(Euler(90, 90, 0));
    tile.SetLocalScale({1, 3, 1}); // three long along the world's x

    EXPECT_NEAR(Physics::CastLine({11.4f, 5, 0.4f}, {11.4f, -5, 0.4f}).value().point.y, 1, 1e-4);
    EXPECT_FALSE(Physics::CastLine({10, 5, 0.6f}, {10, -5, 0.6f}));

    // Past a corner, the distance to the corner decides, not those to the two edges.
    EXPECT_THAT(Physics::CollidersInSphere({11.8f, 1, 0.9f}, 0.51f), ElementsAre(tile.Get<HitBox>()));
    // The nearest corner lies at x 11.5 and z 0.5, which is 0.3 and 0.4 away, so the distance is
    // 0.5, between the two radii.
    EXPECT_THAT(Physics::CollidersInSphere({11.8f, 1, 0.9f}, 0.49f), ElementsAre());
    EXPECT_THAT(Physics::CollidersInSphere({10, 1, 0}, 1, ~MaskOf(0)), ElementsAre());
}

class PickingTest : public EngineTest {
protected:
    // The orthographic camera looks straight at the target, which puts it at the middle of the
    // screen, and the cover starts inactive so that presses reach it.
    PickingTest() {
        WriteContent("Scenes/Picking.json", R"({ "objects": [
            { "name": "Eye", "position": [0, 0, -9], "components": { "Camera": { "orthographic": true } } },
            { "name": "Target", "components": { "HitBox": {} } },
            { "name": "Canvas", "components": { "Canvas": {}, "CanvasScaler": {} }, "children": [
                { "name": "Cover", "active": false, "components": { "UiRect": {}, "Button": {} } },
                { "name": "Bin", "components": {
                    "UiRect": { "anchor": "BottomRight", "size": 200 }, "ScreenCollider": { "centre": [-100, 100], "size": 200 }
                } }
            ] }
        ] })");
        LoadScene("Picking");
    }

    static constexpr Vec2 OnTarget{270, 480};
    static constexpr Vec2 Elsewhere{40, 40};
};

TEST_F(PickingTest, APressEndsInOneReleaseOrOneCancel) {
    std::string& heard = Scenes::FindObject("Target")->Add<PressLog>().heard;

    Press(OnTarget);
    MoveTo(Elsewhere);
    Release();
    // The object that took the press keeps it when the pointer leaves, so the release still comes;
    // one that the pointer only moves onto later hears nothing.
    EXPECT_EQ(std::exchange(heard, ""), "PHR");

    Press(Elsewhere);
    MoveTo(OnTarget);
    Release();
    EXPECT_EQ(heard, "");

    for (const PauseCause cause : {PauseCause::Background, PauseCause::Overlay}) {
        Press(OnTarget);
        Application::SetPaused(cause, true);
        Step(2);
        Application::SetPaused(cause, false);
        Release();
        // The pause itself ends the press with a cancel, so the release that follows the pause
        // must not add an R.
        EXPECT_EQ(std::exchange(heard, ""), "PHC");
    }

    Scenes::FindObject("Cover", Inactive::Include)->SetActive(true);
    Tap(OnTarget);
    EXPECT_EQ(heard, "");
}

TEST_F(PickingTest, AScreenColliderFollowsItsInterfaceObjectAtAnyScreenSize) {
    for (const int width : {540, 1080}) {
        options.width = width;
        options.height = width * 2;
        Relaunch();
        LoadScene("Picking");
        const ScreenCollider& bin = *Scenes::Find<ScreenCollider>();
        const float scale = static_cast<float>(width) / 1080;
        // At a width of 1080 the collider is centred at 1080 - 100 = 980 and 100, so it spans 880
        // to 1080 across and 0 to 200 up; at 540 the numbers halve.
        EXPECT_TRUE(bin.Contains(Vec2(890, 190) * scale));
        EXPECT_FALSE(bin.Contains(Vec2(870, 190) * scale));
        EXPECT_FALSE(bin.Contains(Vec2(890, 210) * scale));
    }
}

} // namespace
