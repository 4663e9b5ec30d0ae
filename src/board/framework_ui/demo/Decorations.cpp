#include "board/framework_ui/demo/Decorations.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace {

Vec3 Along(Axis axis) {
    Vec3 direction;
    direction[static_cast<int>(axis)] = 1;
    return direction;
}

void Turn(SceneObject& object, Axis axis, float degrees) {
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * AngleAxis(degrees, Along(axis))));
}

} // namespace

void OscillateMove::OnFirstFrame() {
    startingPos = Owner().LocalPosition();
}

void OscillateMove::OnFrame() {
    Owner().SetLocalPosition(startingPos + Along(axis) * magnitude * static_cast<float>(std::sin(speed * Time::Now())));
}

void OscillateRotate::OnFirstFrame() {
    sign = Random::Range(0, 2) == 0 ? 1 : -1;
    currentTimer = rotateDuration / 2;
}

void OscillateRotate::OnFrame() {
    currentCD -= Time::Delta();
    if (currentCD > 0) return;
    currentTimer -= Time::Delta();
    if (currentTimer <= 0) {
        currentCD = cooldown;
        currentTimer = rotateDuration;
        sign = -sign;
    }
    Turn(Owner(), axis, sign * speed);
}

void RotateYAxis::OnFrame() {
    Turn(Owner(), Axis::Y, speed * Time::Delta() * 35);
}

void UI_AnimateScale::OnFirstFrame() {
    defaultScale = Owner().LocalScale();
}

void UI_AnimateScale::OnFrame() {
    Owner().SetLocalScale(defaultScale + magnitude * static_cast<float>(0.5 * std::sin(10 * Time::RealNow()) + 0.5));
}

void UI_Flashing::OnCreated() {
    canvasG = Owner().GetOrAdd<CanvasGroup>();
}

void UI_Flashing::OnFrame() {
    counter = std::fmod(counter + Time::Delta(), 1 / frequency);
    canvasG->alpha = inverse ? Lerp(min, max, counter) : Lerp(max, min, counter);
}
