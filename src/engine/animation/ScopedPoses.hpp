#pragma once

#include <vector>

#include "engine/animation/Animator.hpp"

// While one exists, every running animator's objects stand in their animated poses; afterwards all is exactly as it
// was. The frame loop keeps one for as long as it draws.
class ScopedPoses {
public:
    ScopedPoses();
    ~ScopedPoses();
    ScopedPoses(const ScopedPoses&) = delete;
    ScopedPoses& operator=(const ScopedPoses&) = delete;

private:
    struct SavedObject {
        SceneObject* object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool active;
    };

    struct SavedColor {
        Color* place;
        Color value;
    };

    void Apply(SceneObject& root, Animator::Playhead playhead);
    void Paint(const SceneObject& object, Color tint, float flash);
    void Change(Color& place, Color value);

    std::vector<SavedObject> objects;
    std::vector<SavedColor> colors;
};
