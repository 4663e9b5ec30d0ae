/*
 * Plays a clip on its own source, or as a one-shot on the shared one, and drives its volume by
 * fades. `Prepare` sets the options, `Play`, `Stop` and `SetVolume` begin a fade, and `Update`
 * must run regularly to advance it, write the volume to the source and stop the source once it is
 * silent. `playback` keeps the settings, so they survive a change of source.
 */
#include "foundation/sound/Audio.hpp"

#include "engine/audio/SoundClip.hpp"
#include "engine/audio/SoundSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/SceneObject.hpp"
#include "foundation/sound/SoundManager.hpp"

namespace Quillon::Sound {

void Audio::Prepare(const AudioOptions& options) {
    SceneObject& home = SoundManager::Instance().Owner();
    sourceTransform = options.sourceTransform ? *options.sourceTransform : home;
    persist = options.persist;
    fadeInSeconds = options.fadeInSeconds;
    fadeOutSeconds = options.fadeOutSeconds;
    volume = 0;
    targetVolume = initTargetVolume = options.volume;
    tempFadeSeconds.reset();
    // `activated` has to be cleared before `SetPlayback`, which would otherwise keep the volume of
    // a source left from earlier use.
    playing = paused = activated = false;
    SetPlayback({.loop = options.loop, .spatialBlend = sourceTransform == &home ? 0.f : 1.f});
}

void Audio::Play(float toVolume) {
    if (isBasicAudio) {
        SoundSource& shared = SoundManager::GlobalAudioSource();
        shared.settings.volume = toVolume * SoundManager::VolumeOf(type);
        if (clip) shared.PlayOnce(*clip);
    } else {
        ObtainSource().Play();
    }
    playing = true;
    BeginFade(toVolume);
}

void Audio::Stop() {
    BeginFade(0);
    // The source keeps running until `Update` sees the volume at 0.
    stopping = true;
}

void Audio::Pause() {
    if (source) source->Pause();
    paused = true;
}

void Audio::UnPause() {
    if (source) source->Resume();
    paused = false;
}

void Audio::SetVolume(float toVolume) {
    SetVolume(toVolume, toVolume > targetVolume ? fadeInSeconds : fadeOutSeconds);
}

void Audio::SetVolume(float toVolume, float seconds, float startVolume) {
    // Must precede `BeginFade`, which takes the current volume as the fade's start.
    volume = Clamp01(startVolume);
    BeginFade(Clamp01(toVolume));
    // Holds until `AdvanceFade` finds the target reached.
    tempFadeSeconds = seconds;
}

void Audio::SetPlayback(SoundSettings settings) {
    settings.priority = std::clamp(settings.priority, 0, 256);
    settings.pitch = std::clamp(settings.pitch, -3.f, 3.f);
    settings.pan = std::clamp(settings.pan, -1.f, 1.f);
    settings.spatialBlend = Clamp01(settings.spatialBlend);
    settings.spread = std::clamp(settings.spread, 0.f, 360.f);
    settings.minDistance = std::max(settings.minDistance, 0.f);
    settings.maxDistance = std::max(settings.maxDistance, 0.01f);
    // The caller's volume is ignored: a source in use keeps what the fades gave it, and others
    // start silent until the next `Update`.
    settings.volume = source && activated ? source->settings.volume : 0;
    playback = settings;
    if (source) source->settings = playback;
}

void Audio::Set3DDistances(float min, float max) {
    SoundSettings settings = playback;
    settings.minDistance = min;
    settings.maxDistance = max;
    SetPlayback(settings);
}

void Audio::Update(float globalVolume) {
    // A one-shot has no source of its own, so it counts as playing only until the next step.
    if (!source) {
        playing = false;
        return;
    }
    activated = true;
    AdvanceFade();
    source->settings.volume = volume * globalVolume;
    // Music keeps its stopping mark when it is played again, so it also takes a fade that is headed for silence.
    if (stopping && volume == 0 && targetVolume == 0) {
        source->Stop();
        stopping = paused = false;
    }
    playing = source->IsPlaying();
}

// A recycled `Audio` keeps its disabled source, so no other may take that one.
SoundSource& Audio::ObtainSource() {
    SceneObject& carrier = sourceTransform ? *sourceTransform : SoundManager::Instance().Owner();
    // The sound has to come from the carrier, so a source on another object is replaced.
    if (source && &source->Owner() != &carrier) DestroySource();
    if (!source) source = carrier.Add<SoundSource>();
    source->clip = clip;
    source->settings = playback;
    source->SetEnabled(true);
    return *source;
}

void Audio::DestroySource() {
    if (source) Destroy(*source);
    source = nullptr;
}

void Audio::BeginFade(float toVolume) {
    fadeInterpolater = 0;
    onFadeStartVolume = volume;
    targetVolume = toVolume;
}

void Audio::AdvanceFade() {
    if (volume == targetVolume) {
        tempFadeSeconds.reset();
        return;
    }
    fadeInterpolater += Time::RealDelta();
    const float seconds = tempFadeSeconds.value_or(volume > targetVolume ? fadeOutSeconds : fadeInSeconds);
    // A fade from 0.2 to 1 over 2 seconds stands at 0.4 after 0.5. With zero seconds the first
    // step jumps to the target and the division is never reached.
    volume =
        fadeInterpolater >= seconds ? targetVolume : Lerp(onFadeStartVolume, targetVolume, fadeInterpolater / seconds);
}

} // namespace Quillon::Sound
