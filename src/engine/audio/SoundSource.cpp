/*
 * Keeps each source's sounds on the engine's clock and passes their settings to the mixer, if
 * there is one. `Begin` records a playback and lists the source as busy; `StepAll` then advances
 * the busy sources until their last playback is over or they are stopped. The mixer never reports
 * back, so its channels may end a little later than the playbacks here.
 */
#include "engine/audio/SoundSource.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/audio/SoundListener.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

auto& busySources = ProcessWide<LiveList<SoundSource>>();

void Silence(Channel channel) {
    if (Mixer* mixer = Sounds::ActiveMixer()) mixer->Stop(channel);
}

Vec3 AsHeard(Vec3 position) {
    const SoundListener* listener = SoundListener::Current();
    // Turned into the listener's own axes, so that x is the side the mixer pans to.
    return listener ? Inverse(listener->Owner().Rotation()) * (position - listener->Owner().Position()) : position;
}

} // namespace

void SoundSource::OnEnabled() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisabled() {
    Stop();
}

void SoundSource::Play() {
    // At most one playback is not a one-shot, because the old one goes before `Begin` adds
    // another. One-shots play on.
    const auto own = std::ranges::find(playing, false, &Playback::isOneShot);
    if (own != playing.end()) {
        Silence(own->channel);
        playing.erase(own);
    }
    if (clip) Begin(*clip, false);
}

void SoundSource::PlayOnce(const SoundClip& shot) {
    Begin(shot, true);
}

void SoundSource::Stop() {
    for (const Playback& playback : playing) Silence(playback.channel);
    playing.clear();
    paused = false;
    busySources.Remove(link);
}

void SoundSource::Pause() {
    paused = true;
}

void SoundSource::Resume() {
    paused = false;
}

void SoundSource::StepAll(float seconds) {
    busySources.ForEach([seconds](SoundSource& source) { source.Step(seconds); });
}

void SoundSource::Begin(const SoundClip& sound, bool isOneShot) {
    if (!IsRunning()) return;
    Mixer* mixer = Sounds::ActiveMixer();
    // One-shots give way before a clip of the same priority, so that no flood of effects cuts the music.
    const int priority = settings.priority * 2 + (isOneShot ? 1 : 0);
    // Without a mixer the playback is still timed; the mixer's channels count from 1, so `None`
    // matches no sound there.
    playing.push_back({mixer ? mixer->Start(sound, priority) : Channel::None, sound.Length(), 0, isOneShot});
    // Starting any sound also resumes those that were paused.
    paused = false;
    busySources.Add(*this, link);
}

void SoundSource::Step(float seconds) {
    // A pause or a pitch of 0 or below stops the clock, but the source stays busy and its settings
    // still reach the mixer.
    const float played = paused ? 0 : seconds * std::max(settings.pitch, 0.f);
    for (Playback& playback : playing) {
        SoundSettings heard = settings;
        heard.loop = settings.loop && !playback.isOneShot;
        playback.position += played;
        // A loop of 2 s at 2.1 s goes on from 0.1 s, so it never reaches its length and is not
        // erased below.
        if (heard.loop) playback.position = std::fmod(playback.position, playback.length);
        if (Mixer* mixer = Sounds::ActiveMixer()) {
            mixer->Adjust(playback.channel, heard, AsHeard(Owner().Position()), paused);
        }
    }
    // The mixer runs a little behind this clock, so a sound that is over here is left to ring out there.
    std::erase_if(playing, [](const Playback& playback) { return playback.position >= playback.length; });
    if (playing.empty()) busySources.Remove(link);
}
