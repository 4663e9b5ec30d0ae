#pragma once

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"

// Fits the camera on its object to the shape of the screen.
class AdjustCamera : public Component {
public:
    // Screen height over width at the last fit, to two decimals; 0 before the first.
    static float Aspect() { return aspect; }

    void Validate() const override;
    void OnCreated() override;

private:
    static inline float& aspect = ProcessWide(0.f);

    FIELDS(AdjustCamera, Component)
};
