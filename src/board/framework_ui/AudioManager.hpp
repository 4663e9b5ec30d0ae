/*
 * Gives the framework one place to play sounds from, through static calls that need no reference
 * to the manager. An event call passes PlayEvent a pointer to a clip member, which is looked up on
 * the registered instance and played through the interface pool. Event sounds therefore take the
 * volume of the interface sources.
 */
#pragma once

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class SoundClip;
class SoundSource;

// The framework's sound player, apart from the game's own. Without one in the scene nothing plays, but the volumes
// are still stored.
class AudioManager final : public Component {
public:
    // Both getters read the stored preference and not the live sources, so they answer 1 until a
    // value has been set.
    static float GetVolumeSFX();
    static void SetVolumeSFX(float value);
    static float GetVolumeUI();
    static void SetVolumeUI(float value);

    // With every source busy, the first one's sound is cut off. An empty clip plays nothing.
    static void PlaySound(Ref<SoundClip> clip, Vec3 position = {});
    // Sounds from the position of the remembered camera, or from the origin without one.
    static void PlayUISound(Ref<SoundClip> clip);

    // A pointer to member can be named without a manager, so these calls need no check of their
    // own; PlayEvent makes it.
    static void OnPlayerWon() { PlayEvent(&AudioManager::playerWon); }
    static void OnPlayerLost() { PlayEvent(&AudioManager::playerLost); }
    static void OnLostLife() { PlayEvent(&AudioManager::lostLife); }
    static void OnNewWave() { PlayEvent(&AudioManager::newWave); }
    static void OnWaveCleared() { PlayEvent(&AudioManager::waveCleared); }
    static void OnBuildStart() { PlayEvent(&AudioManager::buildStart); }
    static void OnBuildComplete() { PlayEvent(&AudioManager::buildComplete); }
    static void OnUpgradeStart() { PlayEvent(&AudioManager::upgradeStart); }
    static void OnUpgradeComplete() { PlayEvent(&AudioManager::upgradeComplete); }
    static void OnTowerSold() { PlayEvent(&AudioManager::towerSold); }
    static void OnPerkPurchased() { PlayEvent(&AudioManager::perkPurchased); }
    static void OnInvalidAction() { PlayEvent(&AudioManager::invalidAction); }

    void OnCreated() override;

    // An event whose clip is left empty is silent.
    Ref<SoundClip> playerWon;
    Ref<SoundClip> playerLost;
    Ref<SoundClip> lostLife;
    Ref<SoundClip> newWave;
    Ref<SoundClip> waveCleared;
    Ref<SoundClip> buildStart;
    Ref<SoundClip> buildComplete;
    Ref<SoundClip> upgradeStart;
    Ref<SoundClip> upgradeComplete;
    Ref<SoundClip> towerSold;
    Ref<SoundClip> perkPurchased;
    Ref<SoundClip> invalidAction;

private:
    static void PlayEvent(Ref<SoundClip> AudioManager::*clip);

    // Both pools are filled once, in OnCreated, and keep their size from then on.
    std::vector<Ref<SoundSource>> audioSourceList;
    std::vector<Ref<SoundSource>> audioSourceList_UI;
    // The object of the camera that was the main one at creation. It is not looked up again if
    // another camera takes over.
    Ref<SceneObject> cameraT;

    // Names the clips but not the pools or the camera, which OnCreated sets up at run time.
    FIELDS(AudioManager, Component, playerWon, playerLost, lostLife, newWave, waveCleared, buildStart, buildComplete,
           upgradeStart, upgradeComplete, towerSold, perkPurchased, invalidAction)
};
