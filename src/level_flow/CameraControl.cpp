/*
 * Turns mouse and keys, or touches, into movements of the rig and a wanted depth for its camera;
 * `useTouchInput` picks one source per frame. Both paths end in the same Pan, Turn and ChangeZoom.
 * ChangeZoom moves only the target `currentZoom`, and Zoom then eases the camera towards it.
 * Turning and panning share `lastMousePos`, so a drag has to begin with BeginDrag before
 * TakePointerMove gives a meaningful distance. OnFirstFrame must have fetched the camera before
 * Zoom or the zoom-linked limits are used.
 */
#include "level_flow/CameraControl.hpp"

#include "board/framework_ui/UIControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/device/Screen.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Pointer.hpp"

namespace {

constexpr float PanPerPixel = -0.1f; // the ground follows the pointer
constexpr float ZoomPerPixel = 0.1f;
constexpr float MaxPinchAngle = 15;
constexpr float ZoomEaseRate = 4;
constexpr float ObstacleEaseRate = 50;
constexpr float ObstacleClearance = 0.85f;

Vec3 Flat(Vec2 point) {
    return {point, 0};
}

} // namespace

Camera* CameraControl::GetMainCam() {
    if (!mainCam) mainCam = Camera::Main();
    if (!mainCam) LogWarning("Main camera not found");
    return mainCam.Get();
}

bool CameraControl::IsCursorOnUI() {
    return UiPointer::IsOverUi();
}

void CameraControl::DisableScrollCursorDrag() {
    SuspendDrag(true);
}

void CameraControl::EnableScrollCursorDrag() {
    SuspendDrag(false);
}

void CameraControl::SuspendDrag(bool suspend) {
    if (instance && UIControl::DisableCameraDragOnDragNDrop()) instance->tempDisableScrollCursorDrag = suspend;
}

// The zoom bounds must differ because Widen divides by their difference. Equal rotation bounds are
// allowed and fix the tilt at one angle.
void CameraControl::Validate() const {
    if (Owner().ChildCount() == 0) throw ContentError("the rig needs its camera as its first child");
    if (minZoomDistance >= maxZoomDistance) throw ContentError("minZoomDistance must be below maxZoomDistance");
    if (minRotateAngle > maxRotateAngle) throw ContentError("minRotateAngle is above maxRotateAngle");
}

void CameraControl::OnCreated() {
    instance = this;
}

void CameraControl::OnFirstFrame() {
    camT = Owner().Child(0);
    // Starting from the depth set in the scene keeps the camera from drifting to another zoom on
    // the first frames, as long as that depth is within the zoom range.
    currentZoom = camT->LocalPosition().z;
}

void CameraControl::OnFrame() {
    if (useTouchInput) {
        ReadTouches();
    } else {
        ReadMouse();
    }
}

void CameraControl::ReadMouse() {
    if (enableRotate) RotateByMouse();
    if (scrollSpeed != 0 && (scrollKey || CanDrag() || scrollCursorOnEdge)) PanByMouse();
    if (enableZoom) {
        ChangeZoom(Input::Axis("Mouse ScrollWheel") * zoomSpeed);
        // Runs even when the wheel is still, since easing towards the target takes many frames.
        Zoom();
    }
}

void CameraControl::RotateByMouse() {
    // A press on the interface does not start a turn, even if the pointer leaves it while the
    // button is held.
    if (Input::WasPressed(PointerButton::Secondary) && BeginDrag()) {
        dragRotating = true;
    } else if (Input::IsHeld(PointerButton::Secondary) && dragRotating) {
        const Vec2 move = TakePointerMove();
        if (move != Vec2{}) Turn(-move.y, move.x);
    } else {
        dragRotating = false;
    }
}

void CameraControl::PanByMouse() {
    Vec2 move;
    if (scrollKey) move = {Input::Axis("Horizontal"), Input::Axis("Vertical")};
    // An active drag replaces the keys' movement, and the edge check below can in turn replace
    // either one, axis by axis.
    if (CanDrag()) {
        if (Input::WasPressed() && BeginDrag()) {
            dragScrolling = true;
        } else if (Input::IsHeld() && dragScrolling) {
            move = TakePointerMove() * PanPerPixel;
        } else {
            dragScrolling = false;
        }
    }
    if (scrollCursorOnEdge) {
        const Vec2 pointer = Input::PointerPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // On a screen 1000 pixels wide with a threshold of 10, a pointer at x = 995 pans right
            // at full rate and leaves the other axis as it was.
            if (pointer[axis] >= Screen::Size()[axis] - scrollCursorOnEdgeTH) {
                move[axis] = 1;
            } else if (pointer[axis] <= scrollCursorOnEdgeTH) {
                move[axis] = -1;
            }
        }
    }
    Pan(move);
}

void CameraControl::ReadTouches() {
    const std::vector<Touch>& touches = Input::Touches();
    if (CanDrag() && scrollSpeed != 0) PanByTouch();
    if (enableZoom) {
        if (touches.size() == 2) Pinch();
        Zoom();
    }
    if (enableRotate && touches.size() == 2) {
        // Averaging the directions lets opposite finger movements cancel, so a straight pinch does
        // not turn the rig, while two fingers moving right together give a yaw of 1 before
        // `rotateSpeed`.
        const Vec3 mean = (Normalized(Flat(touches[0].delta)) + Normalized(Flat(touches[1].delta))) * 0.5f;
        Turn(-mean.y, mean.x);
    }
}

void CameraControl::PanByTouch() {
    Vec2 move;
    // A second finger ends the drag. When one finger is left, BeginDrag records a fresh position,
    // so the view does not jump by the distance between the fingers.
    if (!Input::IsHeld() || Input::Touches().size() >= 2) {
        dragScrolling = false;
    } else if (dragScrolling) {
        move = TakePointerMove() * PanPerPixel;
    } else {
        dragScrolling = BeginDrag();
    }
    Pan(move);
}

void CameraControl::Pinch() {
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    const Vec3 firstBefore = Flat(first.position - first.delta);
    const Vec3 secondBefore = Flat(second.position - second.delta);
    if (Angle(firstBefore, secondBefore) >= MaxPinchAngle) return;
    const float closedBy = Distance(firstBefore, secondBefore) - glm::distance(first.position, second.position);
    ChangeZoom(closedBy * zoomSpeed * ZoomPerPixel);
}

bool CameraControl::BeginDrag() {
    if (IsCursorOnUI()) return false;
    lastMousePos = Input::PointerPosition();
    return true;
}

// Reading the distance also consumes it: a second call in the same frame returns zero.
Vec2 CameraControl::TakePointerMove() {
    return Input::PointerPosition() - std::exchange(lastMousePos, Input::PointerPosition());
}

void CameraControl::Pan(Vec2 move) {
    // Only the heading is used, so a tilted rig still pans level with the ground.
    const Quat heading = Euler(0, EulerAngles(Owner().Rotation()).y, 0);
    Owner().SetPosition(Owner().Position() + heading * Vec3{move.x, 0, move.y} * (scrollSpeed * Time::RealDelta()));
    ApplyHorizontalLimit(move.x, move.y);
}

void CameraControl::Turn(float pitch, float yaw) {
    const Vec3 angles = EulerAngles(Owner().Rotation());
    const float newPitch = std::clamp(angles.x + pitch * rotateSpeed, minRotateAngle, maxRotateAngle);
    Owner().SetRotation(Euler(newPitch, angles.y + yaw * rotateSpeed, 0));
}

CameraControl::Limit CameraControl::GetLimitX() const {
    return Widen({minPosX, maxPosX}, limitExtX_ZOut);
}

CameraControl::Limit CameraControl::GetLimitZ() const {
    return Widen({minPosZ, maxPosZ}, limitExtZ_ZOut);
}

// With bounds of -10 and 10, an extra of 10 and a zoom range of 8 to 30, the limits are -20 to 20
// at distance 8, -15 to 15 at 19 and unchanged at 30.
CameraControl::Limit CameraControl::Widen(Limit limit, float atNearestZoom) const {
    if (!linkPanLimitToZoom) return limit;
    const float distance = std::abs(camT->LocalPosition().z);
    const float extra = atNearestZoom * (1 - (distance - minZoomDistance) / (maxZoomDistance - minZoomDistance));
    return {limit.min - extra, limit.max + extra};
}

void CameraControl::ApplyHorizontalLimit(float moveH, float moveV) {
    // Limits linked to the zoom shrink as the camera backs off, so they must be applied even when
    // the rig has not moved.
    if (!enablePositionLimit || (moveH == 0 && moveV == 0 && !linkPanLimitToZoom)) return;
    const Vec3 position = Owner().Position();
    Owner().SetPosition({GetLimitX().Apply(position.x), position.y, GetLimitZ().Apply(position.z)});
}

void CameraControl::ChangeZoom(float change) {
    // Depths are negative, so the bounds swap places: distances 8 to 30 become -30 to -8, and a
    // positive change brings the camera closer.
    if (change != 0) currentZoom = std::clamp(currentZoom + change, -maxZoomDistance, -minZoomDistance);
}

void CameraControl::Zoom() {
    if (avoidClipping) {
        // The line runs from the pivot to the wanted camera position. An obstacle 10 units away
        // puts the camera at -8.5, which may be nearer than `minZoomDistance`. `currentZoom` is
        // kept, so the camera eases back once the view is clear.
        if (const auto obstacle = Physics::CastLine(Owner().Position(), Owner().TransformPoint({0, 0, currentZoom}))) {
            EaseDepth(-ObstacleClearance * obstacle->distance, ObstacleEaseRate);
            return;
        }
    }
    currentZoom = std::clamp(currentZoom, -maxZoomDistance, -minZoomDistance);
    EaseDepth(currentZoom, ZoomEaseRate);
}

// Covers a share of the remaining gap each frame: at rate 4 and a frame of 0.02 seconds that is 8
// percent, so -20 heading for -10 becomes -19.2.
void CameraControl::EaseDepth(float depth, float rate) {
    Vec3 position = camT->LocalPosition();
    position.z = Lerp(position.z, depth, rate * Time::Delta());
    camT->SetLocalPosition(position);
}
