#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"
#include "foundation/sound/Audio.hpp"

namespace Quillon::Sound {

// Plays every sound of the game by name: music one track at a time with fades, effects as one-shots on a pool of
// sources. It is created on first use and kept across scenes.
class SoundManager : public Component {
public:
    static SoundManager& Instance();
    // The sound switch and the sound table live in a higher layer, which hands them down at launch. Until then sound
    // is on and there are no rows.
    static void Connect(std::function<bool()> isSoundOn, std::function<const SoundData*()> loadSoundData);

    // Of several rows with that name one is drawn, once per process. A name without a row logs an error.
    static void PlaySound(SoundName name);
    // An effect; nothing while the sound switch is off.
    static void PlayClipOnShot(const SoundClip* clip, float volume);
    // Mutes or unmutes the effects that are sounding.
    static void SetSound(bool on);
    // The name's first row, as a one-shot on the shared source.
    static void PlayBasicSound(SoundName name);

    // Multipliers of every `Audio`, and of those of one type.
    static float GlobalVolume() { return Instance().globalVolume; }
    static float GlobalMusicVolume() { return GroupOf(AudioType::Music).volume; }
    static float GlobalSoundsVolume() { return GroupOf(AudioType::Sound).volume; }
    static float GlobalUISoundsVolume() { return GroupOf(AudioType::UISound).volume; }
    static void SetGlobalVolume(float volume) { Instance().globalVolume = volume; }
    static void SetGlobalMusicVolume(float volume) { GroupOf(AudioType::Music).volume = volume; }
    static void SetGlobalSoundsVolume(float volume) { GroupOf(AudioType::Sound).volume = volume; }
    static void SetGlobalUISoundsVolume(float volume) { GroupOf(AudioType::UISound).volume = volume; }
    // The product of the two that apply to that type.
    static float VolumeOf(AudioType type) { return GroupOf(type).volume * GlobalVolume(); }

    static SoundSource& GlobalAudioSource();

    // These answer the id of an `Audio`. A prepared one must be played within the frame, or it is recycled.
    static int PrepareMusic(SoundClip* clip, const AudioOptions& options = {});
    static int PrepareSound(SoundClip* clip, const AudioOptions& options = {});
    static int PrepareUISound(SoundClip* clip, float volume = 1);
    // The music that is playing fades out. A `currentFadeOutSeconds` above 0 replaces every track's own time.
    static int PlayMusic(SoundClip* clip, const AudioOptions& options = {}, float currentFadeOutSeconds = -1);
    static int PlaySound(SoundClip* clip, const AudioOptions& options = {});
    static int PlayUISound(SoundClip* clip, float volume = 1);
    static int PlayBasicSound(SoundClip* clip, float volume = 1);

    // Live or recycled; null when there is none.
    static Audio* GetAudio(int audioID);
    static Audio* GetAudio(const SoundClip* clip);
    static Audio* GetAudio(AudioType type, const SoundClip* clip);
    static void DisableIgnoreDuplicateAudio(AudioType type, const SoundClip* clip);
    static void EnableBasicAudio(AudioType type, const SoundClip* clip);

    static void StopAll(float musicFadeOutSeconds = -1);
    static void StopAllMusic(float fadeOutSeconds = -1);
    static void StopAllSounds() { ForEach(AudioType::Sound, &Audio::Stop); }
    static void StopAllUISounds() { ForEach(AudioType::UISound, &Audio::Stop); }
    static void PauseAll();
    static void PauseAllMusic() { ForEach(AudioType::Music, &Audio::Pause); }
    static void PauseAllSounds() { ForEach(AudioType::Sound, &Audio::Pause); }
    static void PauseAllUISounds() { ForEach(AudioType::UISound, &Audio::Pause); }
    static void ResumeAll();
    static void ResumeAllMusic() { ForEach(AudioType::Music, &Audio::Resume); }
    static void ResumeAllSounds() { ForEach(AudioType::Sound, &Audio::Resume); }
    static void ResumeAllUISounds() { ForEach(AudioType::UISound, &Audio::Resume); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    using AudioById = std::map<int, std::shared_ptr<Audio>>;

    struct Group {
        AudioById live;
        float volume = 1;
    };

    static Group& GroupOf(AudioType type);
    static void ForEach(AudioType type, void (Audio::*action)());
    static Audio& PrepareAudio(AudioType type, SoundClip* clip, const AudioOptions& options);
    const SoundElement* ChosenRow(SoundName name);
    SoundSource& IdleEffectSource();
    void DropSceneAudio();

    std::array<Group, 3> groups;
    AudioById audioPool;
    std::map<SoundName, const SoundElement*> soundDict;
    std::vector<Ref<SoundSource>> sourceForSoundList;
    Ref<SoundSource> globalAudioSource;
    float globalVolume = 1;
    int audioCounter = 0;

    FIELDS(SoundManager, Component)
};

} // namespace Quillon::Sound
