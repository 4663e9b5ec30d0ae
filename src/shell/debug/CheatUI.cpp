/*
 * Connects the controls of the debug screen to the game's state. The handlers read a field or
 * slider and write to the stored progress, the player's data or the global creep speed, then
 * refresh what they have to on this screen or the HUD. Hiding the screen empties its text fields.
 */
#include "shell/debug/CheatUI.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/utilities/Text.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "shell/hud/GameUI.hpp"
#include "shell/screens/UIManager.hpp"
#include "units/Unit.hpp"

void CheatUI::OnCreated() {
    stageButton->onClick.Connect(*this, [this] { OnCheatStage(); });
    goldButton->onClick.Connect(*this, [this] { OnCheatGold(); });
    segmentButton->onClick.Connect(*this, [this] { OnCheatSegment(); });
    showHideUIButton->onClick.Connect(*this, [this] { OnShowHideUI(); });
    closeBg->onClick.Connect(*this, [this] { Hide(); });
    creepSpeedMulSlider->onValueChanged.Connect(*this, [this](float value) { OnCheatCreepSpeed(value); });
}

void CheatUI::OnHidden() {
    for (const Ref<InputField>& input : {goldInput, segmentInput, stageInput}) input->SetText("");
}

void CheatUI::OnCheatStage() {
    // Text that doesn't parse counts as stage 1, whereas a number outside the range changes
    // nothing.
    const int stage = ParseNumber<int>(stageInput->Text()).value_or(1);
    if (stage < 1 || stage > GameUtils::MAX_LEVEL) return;
    PlayerDataPrefabs::SET_CURRENT_STAGE(stage);
    GameUI& hud = UIManager::Instance()->GameUI();
    hud.InitUI();
    // Stages count from 1 and waves from 0, so stage 7 looks up wave 6. A missing wave is shown
    // with no creeps.
    const WavePure* wave = SpawnManager::instance->FindWave(stage - 1);
    hud.UpdateWave(stage - 1, wave ? wave->TotalCreepsInWave() : 0);
}

void CheatUI::OnCheatGold() {
    // The HUD's gold label isn't set here, because GameUI connects its UpdateCoin to OnGoldSet.
    PlayerDataPrefabs::SET_CURRENT_GOLD(ParseNumber<std::int64_t>(goldInput->Text()).value_or(0));
}

void CheatUI::OnCheatSegment() {
    // Out-of-range entries are pulled to the nearest index: 5 becomes 1 and -3 becomes 0. Text
    // that doesn't parse gives 1.
    const int index = std::clamp(ParseNumber<int>(segmentInput->Text()).value_or(1), 0, 1);
    GameManager::Instance()->dataCreatePlayer.testSegment = GameUtils::GetSegmentId(index);
    GameManager::Instance()->SaveDataCreatePlayer();
    ShowSegment();
}

void CheatUI::OnCheatCreepSpeed(float value) {
    // A slider value of 6 gives a factor of 1.5, and 2 gives 0.5.
    const float factor = value * 0.25f;
    creepSpeedValue->SetText(fmt::format("{}", factor));
    Unit::GlobalSpeedMul = factor;
}

void CheatUI::OnShowHideUI() {
    topBarUI->SetActive(!topBarUI->IsActive());
}

void CheatUI::ShowSegment() {
    segmentText->SetText(fmt::format("Current segment: {}", GameManager::Instance()->dataCreatePlayer.testSegment));
}
