#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class CanvasGroup;

enum class Axis { X, Y, Z };
ENUM_NAMES(Axis, X, Y, Z)

// Swings along an axis around where it started.
class OscillateMove final : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    Axis axis = Axis::X;
    float speed = 5;
    float magnitude = 0.5f;

private:
    Vec3 startingPos;

    FIELDS(OscillateMove, Component, axis, speed, magnitude)
};

// Sweeps to and fro about one of its own axes, resting at each end.
class OscillateRotate final : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    Axis axis = Axis::X;
    float speed = 1; // degrees a frame
    float rotateDuration = 2;
    float cooldown = 1;

private:
    float sign = 1;
    float currentCD = 0.5f;
    float currentTimer = 0;

    FIELDS(OscillateRotate, Component, axis, speed, rotateDuration, cooldown)
};

class RotateYAxis final : public Component {
public:
    void OnFrame() override;

    float speed = 5; // in steps of 35 degrees a second

    FIELDS(RotateYAxis, Component, speed)
};

// Throbs on real time.
class UI_AnimateScale final : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    float magnitude = 0.5f;

private:
    Vec3 defaultScale;

    FIELDS(UI_AnimateScale, Component, magnitude)
};

// Fades from `max` towards `min` at one whole range a second, starting again `frequency` times a second.
class UI_Flashing final : public Component {
public:
    void OnCreated() override;
    void OnFrame() override;

    bool inverse = false;
    float min = 0;
    float max = 1;
    float frequency = 1;

private:
    float counter = 0;
    Ref<CanvasGroup> canvasG;

    FIELDS(UI_Flashing, Component, inverse, min, max, frequency)
};
