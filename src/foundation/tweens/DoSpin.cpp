/*
 * Repeats one relative turn of 180 degrees that takes half of `durationPerSpin`: 2 seconds and 3
 * loops give 540 degrees in 3 seconds.
 */
#include "foundation/tweens/DoSpin.hpp"

#include "engine/animation/Tweens.hpp"

Tween DoSpin::DOLocalSpin(SceneObject& target, Axis axis, float durationPerSpin, int spinTimes) {
    if (axis != Axis::X && axis != Axis::Y && axis != Axis::Z) return {};
    Vec3 halfTurn;
    halfTurn[static_cast<int>(axis)] = 180;
    return Tweens::LocalRotateBy(target, halfTurn, durationPerSpin / 2).SetLoops(spinTimes, LoopKind::Incremental);
}
