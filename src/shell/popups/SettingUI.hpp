#pragma once

#include "shell/popups/Popup.hpp"

class Label;
class ToggleButton;

class SettingUI final : public Popup {
public:
    SettingUI() : Popup({.pausesGame = true}) {}

    static void OnSoundToggle(bool isOn);
    static void OnMusicToggle(bool isOn);
    static void VisitStore();
    static void RateUs();

    void OnCreated() override;

    Ref<ToggleButton> musicToggle;
    Ref<ToggleButton> soundToggle;
    Ref<Label> versionText;
    Ref<Button> closeBg;
    Ref<Button> closeButton;
    Ref<Button> StoreButton;
    Ref<Button> RateButton;
    // Its own label says how to play, so a tap has nothing more to show.
    Ref<Button> ShowTutButton;

private:
    void OnShown() override;

    FIELDS(SettingUI, Popup, musicToggle, soundToggle, versionText, closeBg, closeButton, StoreButton, RateButton,
           ShowTutButton)
};
