/*
 * Drives a camera rig through simulated mouse, key, touch and wheel input and checks where its
 * pivot and its camera end up. The constructor writes a scene with the rig, its camera as a child
 * and a canvas button, and each test then feeds InputFeed, lets frames run and reads the pose.
 * Panning shows in the pivot, turning in the rig's rotation and zooming in the camera's local z.
 * Within a test the state carries over, so later expectations start from the pose that the earlier
 * input left.
 */
#include "engine/device/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "level_flow/CameraControl.hpp"
#include "level_flow/LevelFlowTest.hpp"

namespace {

// The rig looks along the world's x, so the screen's right is the world's -z. A dragged pixel pans 0.01.
class CameraControlTest : public LevelFlowTest {
protected:
    // The pointer is put mid-screen before the scene loads, because a pointer near the edge pans
    // the rig by itself.
    CameraControlTest() {
        WriteContent("Scenes/Rig.json", R"({ "objects": [
            { "name": "Rig", "rotation": [45, 90, 0], "components": { "CameraControl": { "scrollSpeed": 6 } },
              "children": [{ "name": "Eye", "position": [0, 0, -20], "components": { "Camera": {} } }] },
            { "name": "Canvas", "components": { "Canvas": {} }, "children": [
                { "name": "Button", "components": { "UiRect": { "anchor": "Top", "size": 200 }, "Button": {} } }
            ] }
        ] })");
        InputFeed::MovePointer(Middle);
        LoadScene("Rig");
    }

    static CameraControl& Rig() { return *CameraControl::instance; }
    static Vec3 Pivot() { return Rig().Owner().Position(); }
    // Negative, as the camera sits behind the pivot: -20 at the start, and nearer to zero when
    // zoomed in.
    static float Depth() { return CameraControl::GetMainCam()->Owner().LocalPosition().z; }

    void Drag(Vec2 from, Vec2 by) {
        Press(from);
        MoveTo(from + by);
        Release();
    }

    static constexpr Vec2 Middle{270, 480};
};

TEST_F(CameraControlTest, TheMousePansAlongTheGroundWithinLimits) {
    // A drag pulls the ground along: 100 pixels right move the view left, z +1, and 200 down move
    // it forward, x +2.
    Drag(Middle, {100, -200});
    EXPECT_THAT(Pivot(), IsAt(2, 1));
    EXPECT_EQ(Pivot().y, 0);

    Drag({270, 900}, {0, -300}); // from the button
    CameraControl::DisableScrollCursorDrag();
    // Neither drag may count: the one above starts on the button, and this one comes after
    // dragging was switched off.
    Drag(Middle, {100, 100});
    EXPECT_THAT(Pivot(), IsAt(2, 1));

    InputFeed::SetKey(Key::Up, true);
    InputFeed::SetKey(Key::Left, true);
    MoveTo({535, 480}); // the edge overrides the key
    RunFor(3);
    // The pan has reached its limits by now, so the expected values are those limits and not a
    // distance travelled.
    EXPECT_THAT(Pivot(), IsAt(10, -10));
}

TEST_F(CameraControlTest, TheMouseTurnsAndZooms) {
    InputFeed::SetButton(PointerButton::Secondary, true);
    Step(2);
    // Yaw follows at a degree a pixel, 90 + 30 = 120, while pitch goes down from 45 and stops at
    // 10.
    MoveTo(Middle + Vec2(30, 100));
    EXPECT_NEAR(EulerAngles(Rig().Owner().Rotation()).x, 10, 0.01);
    EXPECT_NEAR(EulerAngles(Rig().Owner().Rotation()).y, 120, 0.01);

    Rig().linkPanLimitToZoom = true;
    // Far more than the zoom range, so the camera comes to rest at its nearest depth, -8. With the
    // limits linked to the zoom, the pan limit has grown from 10 to 20 there.
    InputFeed::Scroll(99);
    RunFor(3);
    EXPECT_NEAR(Depth(), -8, 0.01);
    EXPECT_NEAR(Rig().GetLimitX().max, 20, 0.01);

    Rig().avoidClipping = true;
    SceneObject& wall = SceneObject::Create("Wall", &Rig().Owner());
    // The wall is a child of the rig and so lies on the line from pivot to camera. Its near face
    // is at -4.5 + 0.5 = -4, and the camera must stop at 85% of that, -3.4.
    wall.SetLocalPosition({0, 0, -4.5f});
    wall.Add<HitBox>();
    RunFor(1);
    EXPECT_NEAR(Depth(), -4 * 0.85, 0.01);
}

TEST_F(CameraControlTest, ASecondFingerPinchesAndEndsTheDragWithoutAJump) {
    Rig().useTouchInput = true;
    Rig().enableRotate = false;
    const auto move = [&](int finger, Vec2 to) {
        InputFeed::MoveFinger(finger, to);
        Step(2);
    };
    move(0, Middle);
    move(0, {270, 380});
    EXPECT_THAT(Pivot(), IsAt(1, 0));

    // The fingers are 40 pixels apart here and 50 after the next move, which takes the depth from
    // -20 to -25.
    move(1, {270, 420});
    move(0, {270, 370});
    // The first finger is still down, 10 pixels from where its drag was broken off. The seconds
    // that follow would show a pan that took up that difference.
    InputFeed::LiftFinger(1);
    RunFor(3);
    EXPECT_THAT(Pivot(), IsAt(1, 0));
    EXPECT_NEAR(Depth(), -25, 0.01);
}

} // namespace
