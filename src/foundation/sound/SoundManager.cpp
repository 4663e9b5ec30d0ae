/*
 * Turns a sound name or a clip into playback along two paths. Effects played by name go through
 * the table to one-shots on idle sources, while music and the sounds played by clip become `Audio`
 * objects, held in one live map per type. Each frame scales the live ones by the volumes and moves
 * the finished ones to a pool, where a later request for the same clip can find them. The static
 * calls share one manager, and `Connect` has to come before any lookup by name, since that reads
 * the table.
 */
#include "foundation/sound/SoundManager.hpp"

#include "engine/audio/SoundClip.hpp"
#include "engine/audio/SoundSource.hpp"
#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Preferences.hpp"
#include "foundation/utilities/UtilityGame.hpp"

namespace Quillon::Sound {
namespace {

constexpr std::array AllTypes{AudioType::Music, AudioType::Sound, AudioType::UISound};

auto& instance = ProcessWide<Ref<SoundManager>>();
auto& soundSwitch = ProcessWide<std::function<bool()>>();
auto& soundTable = ProcessWide<std::function<const SoundData*()>>();

// The pointers lead into the table's own vector and keep its order, so they hold only while that
// vector is neither changed nor destroyed. An unconnected or null table gives the same empty
// result as an unknown name.
std::vector<const SoundElement*> RowsNamed(SoundName name) {
    std::vector<const SoundElement*> rows;
    if (const SoundData* table = soundTable ? soundTable() : nullptr) {
        for (const SoundElement& row : table->soundElements) {
            if (row.soundName == name) rows.push_back(&row);
        }
    }
    if (rows.empty()) LogError("The sound table has no row for {}", EnumName(name));
    return rows;
}

// Ids rise with creation and the map is sorted by id, so of several matches the oldest is
// returned.
template <class AudioById>
std::shared_ptr<Audio> FindIn(const AudioById& list, AudioType type, const SoundClip* clip) {
    for (const auto& [id, audio] : list) {
        if (audio->Type() == type && audio->Clip() == clip) return audio;
    }
    return nullptr;
}

int Played(Audio& audio) {
    audio.Play();
    return audio.AudioID();
}

} // namespace

// A manager already present in a scene is adopted before a new one is created, which keeps all
// callers on the same groups and pool.
SoundManager& SoundManager::Instance() {
    if (!instance) instance = Scenes::Find<SoundManager>();
    if (!instance) instance = SceneObject::Create("BriskSoundManager").Add<SoundManager>();
    return *instance;
}

void SoundManager::Connect(std::function<bool()> isSoundOn, std::function<const SoundData*()> loadSoundData) {
    soundSwitch = std::move(isSoundOn);
    soundTable = std::move(loadSoundData);
}

// Only music and effects have a stored volume, 1 if none was saved. The UISound group keeps its
// initial 1.
void SoundManager::OnCreated() {
    groups[static_cast<int>(AudioType::Music)].volume = Preferences::GetFloat(UtilityGame::VolumeMusic, 1);
    groups[static_cast<int>(AudioType::Sound)].volume = Preferences::GetFloat(UtilityGame::VolumeSoundFx, 1);
    Owner().KeepAcrossScenes();
}

void SoundManager::OnEnabled() {
    Scenes::OnLoaded().Connect(*this, [this](const std::string&) { DropSceneAudio(); });
}

void SoundManager::OnDisabled() {
    Scenes::OnLoaded().Disconnect(*this);
}

// Volumes are applied anew each frame, so a changed one reaches live audio at the next: a group at
// 0.5 under a global 0.8 updates with 0.4.
void SoundManager::OnFrame() {
    for (Group& group : groups) {
        for (const auto& [id, audio] : group.live) audio->Update(group.volume * globalVolume);
        std::erase_if(group.live, [&](const auto& entry) {
            const Audio& audio = *entry.second;
            // Paused audio must stay live, or `ResumeAll` would no longer reach it.
            if (audio.IsPlaying() || audio.Paused()) return false;
            if (SoundSource* source = audio.AudioSource()) source->SetEnabled(false);
            // An `Audio` that was taken from the pool is still listed there, and inserting an id
            // that exists changes nothing.
            audioPool.insert(entry);
            return true;
        });
    }
}

// Runs after each scene load while the manager is enabled. Audio marked `persist` survives, and so
// does audio that is not activated.
void SoundManager::DropSceneAudio() {
    const auto drop = [](const auto& entry) {
        Audio& audio = *entry.second;
        if (audio.persist || !audio.Activated()) return false;
        audio.DestroySource();
        return true;
    };
    for (Group& group : groups) std::erase_if(group.live, drop);
    std::erase_if(audioPool, drop);
}

void SoundManager::PlaySound(SoundName name) {
    const SoundElement* row = name == SoundName::MaxValue ? nullptr : Instance().ChosenRow(name);
    if (!row) return;
    switch (row->audioType) {
        case AudioType::Music:
            // The options are filled by position, so their order here has to match the fields of
            // `AudioOptions`.
            PlayMusic(row->clip.Get(), {row->volume, row->loop, row->persist, row->fadeInSeconds, row->fadeOutSeconds});
            return;
        case AudioType::Sound: PlayClipOnShot(row->clip.Get(), row->volume); return;
        case AudioType::UISound: return;
    }
    throw std::out_of_range("A row of the sound table has an unknown audio type");
}

// The drawn row is remembered, so a name with three rows sounds the same at each later call. A
// miss is not remembered: the next call searches and logs again, and finds the row if a table has
// been connected meanwhile.
const SoundElement* SoundManager::ChosenRow(SoundName name) {
    if (const auto chosen = soundDict.find(name); chosen != soundDict.end()) return chosen->second;
    const std::vector<const SoundElement*> rows = RowsNamed(name);
    if (rows.empty()) return nullptr;
    return soundDict[name] = rows[rows.size() == 1 ? 0 : Random::Range(0, static_cast<int>(rows.size()))];
}

// With no switch connected, sound counts as on. The volume is set on the source before the shot,
// and as only an idle source is chosen, no effect still sounding is changed by it.
void SoundManager::PlayClipOnShot(const SoundClip* clip, float volume) {
    if (!clip || (soundSwitch && !soundSwitch())) return;
    SoundSource& source = Instance().IdleEffectSource();
    source.settings.volume = volume;
    source.PlayOnce(*clip);
}

// The list grows only when all its sources are busy: a third effect over two that still sound adds
// a third source, which later effects reuse.
SoundSource& SoundManager::IdleEffectSource() {
    const auto idle = std::ranges::find_if(sourceForSoundList, [](const auto& source) { return !source->IsPlaying(); });
    return idle != sourceForSoundList.end() ? **idle : *sourceForSoundList.emplace_back(Owner().Add<SoundSource>());
}

void SoundManager::SetSound(bool on) {
    for (const Ref<SoundSource>& source : Instance().sourceForSoundList) source->settings.mute = !on;
}

void SoundManager::PlayBasicSound(SoundName name) {
    if (name == SoundName::MaxValue) return;
    const std::vector<const SoundElement*> rows = RowsNamed(name);
    if (!rows.empty()) PlayBasicSound(rows.front()->clip.Get(), rows.front()->volume);
}

SoundSource& SoundManager::GlobalAudioSource() {
    SoundManager& manager = Instance();
    if (!manager.globalAudioSource) manager.globalAudioSource = manager.Owner().Add<SoundSource>();
    return *manager.globalAudioSource;
}

// A request for a clip that is live or pooled gets the existing `Audio` with the new options, as
// long as its `isIgnoreDuplicateAudio` is set. If the first request got id 0, the second answers 0
// too; with the flag cleared it makes a new `Audio` with the next free id. The returned reference
// is kept alive by the live map.
Audio& SoundManager::PrepareAudio(AudioType type, SoundClip* clip, const AudioOptions& options) {
    if (!clip) LogError("[Brisk Sound Manager] Audio clip is null");
    SoundManager& manager = Instance();
    AudioById& live = GroupOf(type).live;
    std::shared_ptr<Audio> audio = FindIn(live, type, clip);
    if (!audio) audio = FindIn(manager.audioPool, type, clip);
    if (!audio || !audio->isIgnoreDuplicateAudio) audio = std::make_shared<Audio>(manager.audioCounter++, type, clip);
    // Puts a pooled `Audio` back among the live ones, where `OnFrame` updates it. For one that is
    // already live this does nothing.
    live.emplace(audio->AudioID(), audio);
    audio->Prepare(options);
    return *audio;
}

int SoundManager::PrepareMusic(SoundClip* clip, const AudioOptions& options) {
    return PrepareAudio(AudioType::Music, clip, options).AudioID();
}

int SoundManager::PrepareSound(SoundClip* clip, const AudioOptions& options) {
    return PrepareAudio(AudioType::Sound, clip, options).AudioID();
}

int SoundManager::PrepareUISound(SoundClip* clip, float volume) {
    return PrepareAudio(AudioType::UISound, clip, {volume}).AudioID();
}

int SoundManager::PlayMusic(SoundClip* clip, const AudioOptions& options, float currentFadeOutSeconds) {
    Audio& music = PrepareAudio(AudioType::Music, clip, options);
    // The new track is already in the live map and is stopped along with the others, so it has to
    // be played after this call.
    StopAllMusic(currentFadeOutSeconds);
    return Played(music);
}

int SoundManager::PlaySound(SoundClip* clip, const AudioOptions& options) {
    return Played(PrepareAudio(AudioType::Sound, clip, options));
}

int SoundManager::PlayUISound(SoundClip* clip, float volume) {
    return Played(PrepareAudio(AudioType::UISound, clip, {volume}));
}

int SoundManager::PlayBasicSound(SoundClip* clip, float volume) {
    Audio& audio = PrepareAudio(AudioType::Sound, clip, {volume});
    audio.isBasicAudio = true;
    return Played(audio);
}

// All types draw their ids from one counter, so an id matches at most one `Audio`, whichever group
// is searched first.
Audio* SoundManager::GetAudio(int audioID) {
    for (const Group& group : Instance().groups) {
        if (group.live.contains(audioID)) return group.live.at(audioID).get();
    }
    const AudioById& pool = Instance().audioPool;
    return pool.contains(audioID) ? pool.at(audioID).get() : nullptr;
}

Audio* SoundManager::GetAudio(const SoundClip* clip) {
    for (const AudioType type : AllTypes) {
        if (Audio* audio = GetAudio(type, clip)) return audio;
    }
    return nullptr;
}

// The raw pointer outlives the temporary `shared_ptr` because the map still owns the `Audio`. It
// is not an owner itself, so it should not be kept across frames or scene loads.
Audio* SoundManager::GetAudio(AudioType type, const SoundClip* clip) {
    Audio* live = FindIn(GroupOf(type).live, type, clip).get();
    return live ? live : FindIn(Instance().audioPool, type, clip).get();
}

void SoundManager::DisableIgnoreDuplicateAudio(AudioType type, const SoundClip* clip) {
    if (Audio* audio = GetAudio(type, clip)) audio->isIgnoreDuplicateAudio = false;
}

void SoundManager::EnableBasicAudio(AudioType type, const SoundClip* clip) {
    if (Audio* audio = GetAudio(type, clip)) audio->isBasicAudio = true;
}

void SoundManager::StopAll(float musicFadeOutSeconds) {
    StopAllMusic(musicFadeOutSeconds);
    StopAllSounds();
    StopAllUISounds();
}

void SoundManager::StopAllMusic(float fadeOutSeconds) {
    for (const auto& [id, music] : GroupOf(AudioType::Music).live) {
        // Set before `Stop`, so that the stop already finds the new time. At 0 or below, each
        // track keeps its own.
        if (fadeOutSeconds > 0) music->fadeOutSeconds = fadeOutSeconds;
        music->Stop();
    }
}

void SoundManager::PauseAll() {
    for (const AudioType type : AllTypes) ForEach(type, &Audio::Pause);
}

void SoundManager::ResumeAll() {
    for (const AudioType type : AllTypes) ForEach(type, &Audio::Resume);
}

// The enumerator's value is the index, so `AudioType` and the three groups must stay in step; `at`
// throws for a value beyond them.
SoundManager::Group& SoundManager::GroupOf(AudioType type) {
    return Instance().groups.at(static_cast<std::size_t>(type));
}

void SoundManager::ForEach(AudioType type, void (Audio::*action)()) {
    for (const auto& [id, audio] : GroupOf(type).live) ((*audio).*action)();
}

} // namespace Quillon::Sound
