#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class Camera;

// The light that a camera sees. Faces get `ground` to `sky` by how far they look up, and `color` from the sun.
struct Lighting {
    Vec3 direction{0.5f, -0.78f, 0.37f};
    Color color{0.46f, 0.42f, 0.32f};
    Color sky{0.66f, 0.69f, 0.8f};
    Color ground{0.46f, 0.44f, 0.56f};
    bool shadows = false;

    // Shadowless, from the upper left of a viewer with that rotation.
    static Lighting OverShoulder(const Quat& view);
    bool operator==(const Lighting&) const = default;
};

// Shines along its owner's forward axis for every camera that sees its layer.
class SunLight : public Component {
public:
    // From the first sun that the camera sees; without one, from over its shoulder.
    static Lighting For(const Camera& camera);

    void OnEnabled() override;
    void OnDisabled() override;

    Color color = Lighting().color;
    Color sky = Lighting().sky;
    Color ground = Lighting().ground;
    bool shadows = true;

private:
    LiveLink link;

    FIELDS(SunLight, Component, color, sky, ground, shadows)
};
