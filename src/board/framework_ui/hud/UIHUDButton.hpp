#pragma once

#include "board/framework_ui/widgets/UIObject.hpp"

class Slider;

// The strip of buttons that call the next wave, open the perks, speed the battle up and pause it.
class UIHUDButton final : public Component {
public:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    UIButton buttonSpawn;
    UIButton buttonPerk;
    UIButton buttonFF;
    UIButton buttonPause;
    Ref<Slider> sliderSpawnTimer;

private:
    void UpdateCountDown();

    bool coutingDown = false;
    // The spawner may offer a wave before this strip has had its first frame.
    bool canSpawn = false;

    FIELDS(UIHUDButton, Component, buttonSpawn, buttonPerk, buttonFF, buttonPause, sliderSpawnTimer)
};
