#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "engine/desktop/OffscreenView.hpp"
#include "engine/render/Bitmap.hpp"

class Engine;
class Object;

struct StageOptions {
    float pitch = 55;
    float span = 0; // world units across the picture; 0 fits the subject
    Color ground{0.5f, 0.78f, 0.35f};
    std::string trigger;
    bool countTriangles = true;
};

// Takes pictures of one thing at a time, at the screen's size and lit as in the game.
class Stage {
public:
    Stage(Engine& engine, StageOptions options);

    // Templates, models and sprites.
    static bool CanShow(const Object& subject);
    // Turned by `heading`, `seconds` after it appears.
    Bitmap Shoot(Object& subject, const std::string& caption, float heading, float seconds);

private:
    Engine& engine;
    StageOptions options;
    OffscreenView view;
};
