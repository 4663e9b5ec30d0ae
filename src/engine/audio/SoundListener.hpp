#pragma once

#include "engine/scene/Component.hpp"

// The ears for placed sounds, usually on the camera. Without one they are heard from the origin.
class SoundListener : public Component {
public:
    // Multiplies everything that is heard, with or without a listener.
    static float Volume();
    static void SetVolume(float volume);
    // The one enabled last.
    static SoundListener* Current();

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(SoundListener, Component)
};
