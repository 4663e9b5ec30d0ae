#pragma once

#include "engine/content/Fields.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class SceneObject;

// A pooled effect as a unit, an ability or a shot carries it.
struct VisualObject {
    Ref<SceneObject> obj;
    bool autoDestroy = true;
    float duration = 1.5f;

    // Null when no effect is set.
    SceneObject* Spawn(Vec3 position, const Quat& rotation = {}) const;
    VisualObject Clone() const { return *this; }

    RECORD_FIELDS(VisualObject, obj, autoDestroy, duration)
};
