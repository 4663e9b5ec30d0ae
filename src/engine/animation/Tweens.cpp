/*
 * Builds each tween from two nested functions: the outer runs at the first step and reads the
 * start value, and the inner, which it returns, writes the value for each progress. Both hold the
 * target by reference, which holds up because a tween stops once its target is destroyed. All of
 * them go through `Start`, which launches the state and hands back a weak handle.
 */
#include "engine/animation/Tweens.hpp"

#include "engine/animation/Spline.hpp"
#include "engine/animation/TweenState.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/widgets/Image.hpp"

namespace Tweens {
namespace {

// Not clamped, and exactly `to` at 1.
template <class T>
T Mix(const T& from, const T& to, float progress) {
    // The shorter `from + (to - from) * progress` could miss `to` by a rounding error.
    return from * (1 - progress) + to * progress;
}

// `value` is a member of `target`.
Tween Number(const Object& target, float& value, float to, float seconds) {
    return Start(target, seconds, [&value, to] {
        return [&value, from = value, to](float progress) { value = Mix(from, to, progress); };
    });
}

// A getter and setter pair, so that `Vector` and `OneAxis` serve position, local position and
// scale alike.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Property Position{&Transform::Position, &Transform::SetPosition};
constexpr Property LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

Tween Vector(SceneObject& target, Property property, Vec3 to, float seconds) {
    // `property` and `to` are copied, because this call has returned by the time the function
    // runs.
    return Start(target, seconds, [=, &target] {
        return [=, &target, from = (target.*property.get)()](float progress) {
            (target.*property.set)(Mix(from, to, progress));
        };
    });
}

// The other two axes stay free to change meanwhile.
Tween OneAxis(SceneObject& target, Property property, int axis, float to, float seconds) {
    return Start(target, seconds, [=, &target] {
        return [=, &target, from = (target.*property.get)()[axis]](float progress) {
            // Read afresh at each step, so a tween of x and another of y can run on one object
            // together.
            Vec3 value = (target.*property.get)();
            value[axis] = Mix(from, to, progress);
            (target.*property.set)(value);
        };
    });
}

} // namespace

Tween Start(const Object& target, float seconds, std::function<Apply()> begin) {
    const auto tween = TweenState::Launch(target);
    // A length of 0 finishes at the first step after any delay, applying a progress of 1.
    tween->duration = std::max(seconds, 0.f);
    tween->ease = Ease::OutQuad;
    tween->begin = std::move(begin);
    return Tween(tween);
}

void Step() {
    TweenState::StepAll();
}

Tween Move(SceneObject& target, Vec3 to, float seconds) {
    return Vector(target, Position, to, seconds);
}

Tween MoveY(SceneObject& target, float y, float seconds) {
    return OneAxis(target, Position, 1, y, seconds);
}

Tween LocalMove(SceneObject& target, Vec3 to, float seconds) {
    return Vector(target, LocalPosition, to, seconds);
}

Tween LocalMoveX(SceneObject& target, float x, float seconds) {
    return OneAxis(target, LocalPosition, 0, x, seconds);
}

Tween LocalMoveY(SceneObject& target, float y, float seconds) {
    return OneAxis(target, LocalPosition, 1, y, seconds);
}

Tween FollowPath(SceneObject& target, std::vector<Vec3> points, float seconds) {
    // Mutable because the points are moved out, which is fine as `begin` runs only once.
    return Start(target, seconds, [&target, points = std::move(points)]() mutable {
        // Also gives the spline the one point it needs when the list is empty. The path clamps its
        // share, so an overshooting ease or an incremental loop stays at its ends.
        if (points.empty() || points.front() != target.Position()) points.insert(points.begin(), target.Position());
        return [&target, path = Spline(std::move(points))](float progress) { target.SetPosition(path.At(progress)); };
    });
}

Tween Scale(SceneObject& target, Vec3 to, float seconds) {
    return Vector(target, LocalScale, to, seconds);
}

Tween Scale(SceneObject& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Rotate(SceneObject& target, Vec3 degrees, float seconds) {
    return Start(target, seconds, [&target, degrees] {
        const Vec3 from = EulerAngles(target.Rotation());
        Vec3 turn = degrees - from;
        for (int axis = 0; axis < 3; ++axis) {
            // From 350 to 10 the difference is -340, which becomes a turn of 20. A target of 720
            // from 0 is left as two full turns.
            if (std::abs(degrees[axis]) <= 360) turn[axis] = std::remainder(turn[axis], 360.f);
        }
        return [&target, from, turn](float progress) { target.SetRotation(Euler(from + turn * progress)); };
    });
}

Tween LocalRotateBy(SceneObject& target, Vec3 degrees, float seconds) {
    return Start(target, seconds, [&target, degrees] {
        return [&target, from = target.LocalRotation(), degrees](float progress) {
            // The angles are scaled before they become a quaternion, which could not tell 720
            // degrees from none.
            target.SetLocalRotation(from * Euler(degrees * progress));
        };
    });
}

Tween Fade(Graphic& target, float alpha, float seconds) {
    // Only the alpha is written, so the colour's other channels stay free to change.
    return Number(target, target.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
    return Number(target, target.alpha, alpha, seconds);
}

Tween Fill(Image& target, float amount, float seconds) {
    return Number(target, target.fillAmount, amount, seconds);
}

} // namespace Tweens
