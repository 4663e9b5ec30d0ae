#include "board/framework_ui/hud/UIHUDButton.hpp"

#include <fmt/core.h>

#include "board/framework_ui/hud/ControlButtons.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/waves/SpawnManager.hpp"

void UIHUDButton::OnEnabled() {
    Vorn::onEnableSpawnE.Connect(*this, [this] {
        canSpawn = true;
        buttonSpawn.SetActive(true);
    });
    Vorn::onSpawnCountDownE.Connect(*this, [this] { UpdateCountDown(); });
}

void UIHUDButton::OnFirstFrame() {
    buttonSpawn.Bind([this] {
        canSpawn = false;
        buttonSpawn.SetActive(false);
        SpawnManager::Spawn();
    });
    buttonSpawn.SetActive(canSpawn);
    sliderSpawnTimer->Owner().SetActive(coutingDown);
    BindControlButtons(buttonPerk, buttonFF, buttonPause);
}

void UIHUDButton::OnFrame() {
    if (coutingDown) UpdateCountDown();
}

void UIHUDButton::OnDisabled() {
    Vorn::onEnableSpawnE.Disconnect(*this);
    Vorn::onSpawnCountDownE.Disconnect(*this);
}

void UIHUDButton::UpdateCountDown() {
    const float seconds = SpawnManager::GetTimeToNextWave();
    coutingDown = seconds > 0;
    buttonSpawn.SetText(coutingDown ? fmt::format("Spawn ({:.1f}s)", seconds) : "Spawn");
    sliderSpawnTimer->Owner().SetActive(coutingDown);
    if (coutingDown) sliderSpawnTimer->SetValue(SpawnManager::GetTimeToNextWaveRatio());
}
