#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.hpp"
#include "engine/core/Math.hpp"

class CanvasGroup;
class Graphic;
class Image;
class SceneObject;

// Each starts a tween from the target's value at the tween's first step to the one given.
namespace Tweens {
Tween Move(SceneObject& target, Vec3 to, float seconds);
Tween MoveY(SceneObject& target, float y, float seconds);
Tween LocalMove(SceneObject& target, Vec3 to, float seconds);
Tween LocalMoveX(SceneObject& target, float x, float seconds);
Tween LocalMoveY(SceneObject& target, float y, float seconds);
// At an even pace along a smooth curve from the target's position through the world points.
Tween FollowPath(SceneObject& target, std::vector<Vec3> points, float seconds);
Tween Scale(SceneObject& target, Vec3 to, float seconds);
Tween Scale(SceneObject& target, float to, float seconds);
// To world Euler angles, each the shorter way round unless it lies beyond a full turn.
Tween Rotate(SceneObject& target, Vec3 degrees, float seconds);
// About the target's own axes, by any number of turns.
Tween LocalRotateBy(SceneObject& target, Vec3 degrees, float seconds);

// An image or a label.
Tween Fade(Graphic& target, float alpha, float seconds);
Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fill(Image& target, float amount, float seconds);

// Any other change. `begin` runs at the first step and answers the function that applies the eased progress, which
// leaves [0, 1] with an overshooting ease or incremental loops. Neither is called once `target` is destroyed.
using Apply = std::function<void(float progress)>;
Tween Start(const Object& target, float seconds, std::function<Apply()> begin);

// For the frame loop.
void Step();
} // namespace Tweens
