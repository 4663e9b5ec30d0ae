/*
 * Keeps the enabled cameras in a process-wide list and converts between world space and pixels.
 * The point conversions rest on HalfExtent, half the view's size at a distance, so they agree with
 * what ProjectionMatrix draws. Position and rotation come from the owner; its scale plays no part.
 */
#include "engine/render/Camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Errors.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/device/Screen.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

auto& cameras = ProcessWide<LiveList<Camera>>();

} // namespace

Camera* Camera::Main() {
    Camera* found = nullptr;
    cameras.ForEach([&](Camera& camera) {
        if (!found && camera.main && !camera.DrawsPicture()) found = &camera;
    });
    return found;
}

bool Camera::Sees(int layer) const {
    return (onlyLayers.empty() || std::ranges::count(onlyLayers, layer)) && !std::ranges::count(hiddenLayers, layer);
}

Vec2 Camera::PixelSize() const {
    return DrawsPicture() ? pictureSize : Screen::Size();
}

Vec2 Camera::HalfExtent(float distance) const {
    // A perspective view with a 90 degree field of view reaches 10 up and 10 down at distance 10;
    // an orthographic one ignores the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegToRad / 2);
    return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(Owner().Rotation());
    return Compose(back * -Owner().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspectiveLH_NO(fieldOfView * DegToRad, Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = Inverse(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 half = HalfExtent(seen.z);
    // In perspective the extent is zero level with the camera, and the point then lands mid-view
    // instead of being divided by zero. Behind the camera the extent is negative and the point
    // comes out mirrored, so callers need to look at z.
    const Vec2 across = half.y == 0 ? Vec2() : Vec2(seen) / half;
    return {(across + 1.f) * 0.5f * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 across = Vec2(point) / PixelSize() * 2.f - 1.f;
    return Owner().Position() + Owner().Rotation() * Vec3(across * HalfExtent(point.z), point.z);
}

Ray Camera::ScreenRay(Vec2 point) const {
    // Perspective rays fan out from the owner's position through the point at distance 1;
    // orthographic ones run parallel.
    const Vec3 direction = orthographic ? Owner().Forward() : ScreenToWorld({point, 1}) - Owner().Position();
    return {ScreenToWorld({point, nearPlane}), Normalized(direction)};
}

void Camera::OnEnabled() {
    cameras.Add(*this, link);
}

void Camera::OnDisabled() {
    cameras.Remove(link);
}

void Camera::Validate() const {
    if (farPlane <= nearPlane) throw ContentError("farPlane must lie beyond nearPlane");
    if (!orthographic && nearPlane <= 0) throw ContentError("a perspective camera needs a positive nearPlane");
}
