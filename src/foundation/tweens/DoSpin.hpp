#pragma once

#include "engine/animation/Tween.hpp"

class SceneObject;

enum class Axis { X, Y, Z };

namespace DoSpin {
// Turns `target` about one of its own axes by `spinTimes` half turns, or `Tween::Forever`. The handle is empty for a
// value that is no axis.
Tween DOLocalSpin(SceneObject& target, Axis axis, float durationPerSpin, int spinTimes);
} // namespace DoSpin
