#pragma once

#include "engine/content/Fields.hpp"

enum class Rolloff { Logarithmic, Linear };
ENUM_NAMES(Rolloff, Logarithmic, Linear)

// How a source sounds. A change reaches whatever it is playing at the end of the frame.
struct SoundSettings {
    float volume = 1;
    bool mute = false;
    // For the source's own clip, not for one-shots.
    bool loop = false;
    // The playing speed; at 0 or below the sound stands still.
    float pitch = 1;
    // -1 is left, 1 right.
    float pan = 0;
    // When the mixer runs out of channels, the highest number gives way.
    int priority = 128;

    // 0 is heard alike everywhere, 1 from where the source stands.
    float spatialBlend = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    // Degrees; the wider, the less a placed sound leans to one side.
    float spread = 0;

    RECORD_FIELDS(SoundSettings, volume, mute, loop, pitch, pan, priority, spatialBlend, rolloff, minDistance,
                  maxDistance, spread)
};
