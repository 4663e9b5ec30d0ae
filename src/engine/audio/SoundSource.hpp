#pragma once

#include <vector>

#include "engine/audio/SoundSettings.hpp"
#include "engine/audio/Sounds.hpp"
#include "engine/scene/Component.hpp"

class SoundClip;

// Plays clips on real time. It keeps time by the engine's clock, so it ends at the same frame with or without a sound
// device. Disabling it stops it, and it plays nothing while disabled.
class SoundSource : public Component {
public:
    // Starts `clip` from its beginning.
    void Play();
    // Plays a clip once, over whatever else the source is playing.
    void PlayOnce(const SoundClip& shot);
    // These three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();
    // False while paused.
    bool IsPlaying() const { return !paused && !playing.empty(); }

    void OnEnabled() override;
    void OnDisabled() override;

    // For the frame loop.
    static void StepAll(float seconds);

    Ref<SoundClip> clip;
    SoundSettings settings;
    bool playOnEnable = false;

private:
    struct Playback {
        Channel channel;
        float length;
        float position;
        bool isOneShot;
    };

    void Begin(const SoundClip& sound, bool isOneShot);
    void Step(float seconds);

    std::vector<Playback> playing;
    bool paused = false;
    LiveLink link;

    FIELDS(SoundSource, Component, clip, settings, playOnEnable)
};
