#pragma once

#include "engine/scene/Component.hpp"

// Squares the view up with the battlefield once the camera on its object has been fitted to the screen, whose poses
// differ a little in heading. It moves the rig alone, so the camera keeps its fitted pose within the rig.
class FieldFraming final : public Component {
public:
    void OnCreated() override;
    void OnFrame() override;
    void Validate() const override;

    // Its z axis will run up the middle of the screen.
    Ref<SceneObject> field;

private:
    void Aim(float pixelsBelowMiddle);

    float aimDepth = 0; // where along the field the fitted camera looks
    float loweredBy = 0;

    FIELDS(FieldFraming, Component, field)
};
