#pragma once

#include <vector>

#include "engine/content/Asset.hpp"
#include "foundation/sound/SoundName.hpp"

class SoundClip;

enum class AudioType { Music, Sound, UISound };
ENUM_NAMES(AudioType, Music, Sound, UISound)

// One row of the sound table. Several rows may share a name; the last four fields count for music only.
struct SoundElement {
    SoundName soundName = SoundName::MusicBackground;
    AudioType audioType = AudioType::Music;
    Ref<SoundClip> clip;
    float volume = 1;
    bool loop = false;
    bool persist = false;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0;

    RECORD_FIELDS(SoundElement, soundName, audioType, clip, volume, loop, persist, fadeInSeconds, fadeOutSeconds)
};

class SoundData : public Asset {
public:
    std::vector<SoundElement> soundElements;

    FIELDS(SoundData, Asset, soundElements)
};
