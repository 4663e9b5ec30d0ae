#include "level_flow/FieldFraming.hpp"

#include "engine/core/Errors.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "level_flow/BannerRoom.hpp"

namespace {

constexpr Vec2 ReferenceCanvas{1080, 1920};

Vec3 GroundUnder(const Camera& camera, Vec2 screenPoint) {
    const Ray ray = camera.ScreenRay(screenPoint);
    return ray.At(-ray.origin.y / ray.direction.y);
}

// With the banner at the top, both bars of the HUD sit lower, and the field follows the one that moves less.
// The plain banner, which may stand in at any time, is at the bottom and pushes the bottom bar back up.
float PixelsToLower() {
    if (BannerRoom::IsTakenAtBottom()) return 0;
    const Vec2 canvasScale = Screen::Size() / ReferenceCanvas;
    const float canvasUnits = std::min(BannerRoom::Height, BannerRoom::Shift());
    return canvasUnits * std::min(canvasScale.x, canvasScale.y);
}

} // namespace

void FieldFraming::Validate() const {
    if (!field || !Owner().Parent() || !Owner().Get<Camera>()) {
        throw ContentError("it needs a field, a camera and a rig");
    }
}

void FieldFraming::OnCreated() {
    aimDepth = field->InverseTransformPoint(GroundUnder(*Owner().Get<Camera>(), Screen::Size() * 0.5f)).z;
    const float turn = EulerAngles(field->Rotation()).y - EulerAngles(Owner().Rotation()).y;
    SceneObject& rig = *Owner().Parent();
    rig.SetRotation(Euler(0, turn, 0) * rig.Rotation());
    Aim(PixelsToLower());
}

void FieldFraming::OnFrame() {
    if (const float pixels = PixelsToLower(); pixels != loweredBy) Aim(pixels);
}

void FieldFraming::Aim(float pixelsBelowMiddle) {
    loweredBy = pixelsBelowMiddle;
    const Vec3 seen = GroundUnder(*Owner().Get<Camera>(), Screen::Size() * 0.5f - Vec2{0, loweredBy});
    SceneObject& rig = *Owner().Parent();
    rig.SetPosition(rig.Position() + field->TransformPoint({0, 0, aimDepth}) - seen);
}
