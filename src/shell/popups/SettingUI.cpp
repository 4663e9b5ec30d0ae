/*
 * Ties the settings controls to the saved preferences and the sound manager. Toggles and buttons
 * are wired in OnCreated, while each showing copies the saved flags back into the toggles. A
 * toggle's handler saves the new flag and then applies it to the sound manager.
 */
#include "shell/popups/SettingUI.hpp"

#include "engine/core/Application.hpp"
#include "engine/device/Device.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "shell/popups/StoreLinks.hpp"
#include "shell/widgets/ToggleButton.hpp"

using Quillon::Sound::SoundManager;

void SettingUI::OnCreated() {
    musicToggle->SetUpCallback(OnMusicToggle);
    soundToggle->SetUpCallback(OnSoundToggle);
    versionText->SetText(std::string("Version ").append(Application::Version()));
    Bind(*closeBg, "_CloseBg", [this] { Hide(); });
    Bind(*closeButton, "_CloseButton", [this] { Hide(); });
    Bind(*StoreButton, "_StoreButton", VisitStore);
    Bind(*RateButton, "_RateButton", RateUs);
}

void SettingUI::OnShown() {
    // Read again at each opening, so the toggles agree with the saved flags even if these were
    // changed elsewhere.
    musicToggle->SetOnOff(PlayerDataPrefabs::MUSIC_ON());
    soundToggle->SetOnOff(PlayerDataPrefabs::SOUND_ON());
}

// Sets a separate sound switch as well as the volume; music has only its volume to set.
void SettingUI::OnSoundToggle(bool isOn) {
    PlayerDataPrefabs::SET_SOUND_ON(isOn);
    SoundManager::SetGlobalSoundsVolume(isOn ? 1 : 0);
    SoundManager::SetSound(isOn);
}

void SettingUI::OnMusicToggle(bool isOn) {
    PlayerDataPrefabs::SET_MUSIC_ON(isOn);
    SoundManager::SetGlobalMusicVolume(isOn ? 1 : 0);
}

void SettingUI::VisitStore() {
    Device::OpenLink(StoreLinks::PublisherPage());
}

void SettingUI::RateUs() {
    Device::OpenLink(StoreLinks::GamePage());
}
