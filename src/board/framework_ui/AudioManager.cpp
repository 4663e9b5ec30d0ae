/*
 * Plays clips through two fixed pools of sources, one for effects in the world and one for the
 * interface. The first manager to be created registers itself and fills both pools, and the static
 * calls work through that instance. Volumes are kept in the preferences. The effects volume goes
 * to the listener and the interface volume to the sources of its pool, which is why the two
 * setters differ.
 */
#include "board/framework_ui/AudioManager.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/SoundListener.hpp"
#include "engine/audio/SoundSource.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/storage/Preferences.hpp"

namespace {

using Sources = std::vector<Ref<SoundSource>>;

constexpr std::string_view vol_SaveString_SFX = "Vorn_Volume_SFX";
constexpr std::string_view vol_SaveString_UI = "Vorn_Volume_UI";
constexpr int EffectSourceCount = 15;
constexpr int InterfaceSourceCount = 8;

auto& instance = ProcessWide<Ref<AudioManager>>();

Sources CreateSources(SceneObject& parent, std::string_view prefix, int count, float volume) {
    Sources sources;
    for (int i = 1; i <= count; ++i) {
        sources.emplace_back(SceneObject::Create(fmt::format("{}{}", prefix, i), &parent).Add<SoundSource>());
        sources.back()->settings.volume = volume;
    }
    return sources;
}

void PlayOn(const Sources& sources, Ref<SoundClip> clip, Vec3 position) {
    if (!clip) return;
    // Searches from the front, so later sources come into use only under load. With all 8
    // interface sources busy, a ninth sound restarts AudioSource_UI_1. Both pool sizes are above
    // zero, so there is a front source to fall back on.
    const auto idle =
        std::ranges::find_if(sources, [](const Ref<SoundSource>& source) { return !source->IsPlaying(); });
    SoundSource& source = idle == sources.end() ? *sources.front() : **idle;
    source.Owner().SetPosition(position);
    source.clip = clip;
    source.Play();
}

} // namespace

float AudioManager::GetVolumeSFX() {
    return Preferences::GetFloat(vol_SaveString_SFX, 1);
}

void AudioManager::SetVolumeSFX(float value) {
    Preferences::SetFloat(vol_SaveString_SFX, value);
    if (instance) SoundListener::SetVolume(value);
}

float AudioManager::GetVolumeUI() {
    return Preferences::GetFloat(vol_SaveString_UI, 1);
}

void AudioManager::SetVolumeUI(float value) {
    Preferences::SetFloat(vol_SaveString_UI, value);
    if (!instance) return;
    for (const Ref<SoundSource>& source : instance->audioSourceList_UI) source->settings.volume = value;
}

void AudioManager::PlaySound(Ref<SoundClip> clip, Vec3 position) {
    if (instance) PlayOn(instance->audioSourceList, clip, position);
}

void AudioManager::PlayUISound(Ref<SoundClip> clip) {
    if (!instance) return;
    PlayOn(instance->audioSourceList_UI, clip, instance->cameraT ? instance->cameraT->Position() : Vec3{});
}

void AudioManager::OnCreated() {
    // While another manager is registered, a second one creates no sources, and its clips stay
    // unused because events read those of the instance.
    if (instance) return;
    instance = this;
    SoundListener::SetVolume(GetVolumeSFX());
    // Effect sources stay at full volume, as their setting is applied through the listener above.
    audioSourceList = CreateSources(Owner(), "AudioSource", EffectSourceCount, 1);
    audioSourceList_UI = CreateSources(Owner(), "AudioSource_UI_", InterfaceSourceCount, GetVolumeUI());
    if (const Camera* camera = Camera::Main()) cameraT = camera->Owner();
}

void AudioManager::PlayEvent(Ref<SoundClip> AudioManager::*clip) {
    if (instance) PlayUISound((*instance).*clip);
}
