#pragma once

#include <optional>

#include "engine/audio/SoundClip.hpp"
#include "engine/audio/SoundSettings.hpp"
#include "foundation/sound/SoundData.hpp"

class SceneObject;
class SoundSource;

namespace Quillon::Sound {

// How a clip is to be played.
struct AudioOptions {
    float volume = 1;
    bool loop = false;
    // Carries on across scene loads.
    bool persist = false;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0;
    // The object that the sound comes from; without one it is heard alike everywhere.
    Ref<SceneObject> sourceTransform;
};

// One clip on a source of its own, with a volume that fades on real time. The sound manager makes, steps and recycles
// these.
class Audio {
public:
    Audio(int id, AudioType type, SoundClip* clip) : id(id), type(type), clip(clip) {}

    // Back to silence and the default playback settings.
    void Prepare(const AudioOptions& options);
    // Starts from the beginning and fades to the prepared volume, or to `toVolume`.
    void Play() { Play(initTargetVolume); }
    void Play(float toVolume);
    // Fades out, then stops.
    void Stop();
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }

    // Fades over the fade-in time when rising and the fade-out time when falling, unless a time is given.
    void SetVolume(float toVolume);
    void SetVolume(float toVolume, float seconds) { SetVolume(toVolume, seconds, volume); }
    void SetVolume(float toVolume, float seconds, float startVolume);

    // The values are brought into range. The volume is not taken from here.
    void SetPlayback(SoundSettings settings);
    const SoundSettings& Playback() const { return playback; }
    void Set3DDistances(float min, float max);

    int AudioID() const { return id; }
    AudioType Type() const { return type; }
    SoundClip* Clip() const { return clip.Get(); }
    SoundSource* AudioSource() const { return source.Get(); }
    float Volume() const { return volume; }
    bool IsPlaying() const { return playing; }
    bool Paused() const { return paused; }
    bool Stopping() const { return stopping; }
    // It has been stepped since it was prepared.
    bool Activated() const { return activated; }

    // `globalVolume` multiplies its own.
    void Update(float globalVolume);
    void DestroySource();

    bool persist = false;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0;
    // Asking for its clip again restarts this one instead of playing a second.
    bool isIgnoreDuplicateAudio = true;
    // Plays as a one-shot on the manager's shared source.
    bool isBasicAudio = false;

private:
    SoundSource& ObtainSource();
    void BeginFade(float toVolume);
    void AdvanceFade();

    int id;
    AudioType type;
    Ref<SoundClip> clip;
    Ref<SceneObject> sourceTransform;
    Ref<SoundSource> source;
    SoundSettings playback;

    float volume = 0;
    float targetVolume = 0;
    float initTargetVolume = 0;
    float onFadeStartVolume = 0;
    float fadeInterpolater = 0;
    std::optional<float> tempFadeSeconds;

    bool playing = false;
    bool paused = false;
    bool stopping = false;
    bool activated = false;
};

} // namespace Quillon::Sound
