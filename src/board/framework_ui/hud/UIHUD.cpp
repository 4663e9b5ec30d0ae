#include "board/framework_ui/hud/UIHUD.hpp"

#include <fmt/core.h>

#include "board/framework_ui/UIControl.hpp"
#include "board/framework_ui/hud/ControlButtons.hpp"
#include "board/framework_ui/widgets/ResourceItems.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/databases/Ability_DB.hpp"
#include "level_flow/databases/Perk_DB.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "units/abilities/AbilityManager.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"

namespace {

void SetShown(const Ref<SceneObject>& spacer, bool shown) {
    if (spacer) spacer->SetActive(shown);
}

std::string OutOf(int value, bool limited, int limit) {
    return limited ? fmt::format("{}/{}", value, limit) : std::to_string(value);
}

} // namespace

void UIHUD::OnEnabled() {
    Vorn::onLifeChangedE.Connect(*this, [this](int life) { UpdateLife(life); });
    Vorn::onNewWaveE.Connect(*this, [this](int wave) { UpdateWave(wave); });
    Vorn::onRscChangedE.Connect(*this, [this](const std::vector<int>& amounts) { UpdateRsc(amounts); });
    Vorn::onAbilityRscChangedE.Connect(*this, [this](int energy) { UpdateAbilityRsc(energy); });
    Vorn::onPerkRscChangedE.Connect(*this, [this](int points) { UpdatePerkRsc(points); });
}

void UIHUD::OnFirstFrame() {
    const bool inBattle = UIControl::IsGameScene();
    for (UIObject* item : {&waveItem, &lifeItem}) {
        item->Init();
        item->SetActive(inBattle);
    }
    SetShown(spaceObjWave, inBattle);
    SetShown(spaceObjLife, inBattle);
    UpdateLife(GameControl::GetLife());
    UpdateWave(1);
    SetUpResources();
    SetUpEnergy();

    perkRscItem.Init();
    perkRscItem.SetActive(PerkManager::IsEnabled() && !PerkManager::UseRscManagerForCost());
    if (perkRscItem.IsActive()) perkRscItem.SetIcon(Perk_DB::GetRscIcon());
    UpdatePerkRsc(PerkManager::GetRsc());
    BindControlButtons(buttonPerk, buttonFF, buttonPause);
}

void UIHUD::OnDisabled() {
    Vorn::onLifeChangedE.Disconnect(*this);
    Vorn::onNewWaveE.Disconnect(*this);
    Vorn::onRscChangedE.Disconnect(*this);
    Vorn::onAbilityRscChangedE.Disconnect(*this);
    Vorn::onPerkRscChangedE.Disconnect(*this);
}

void UIHUD::SetUpResources() {
    showsResources = UIControl::IsGameScene() || PerkManager::UseRscManagerForCost();
    SetShown(spaceObjRsc, showsResources);
    if (showsResources) {
        ResourceItems::Build(rscItemList);
        UpdateRsc(RscManager::GetResourceList());
    } else {
        for (const UIObject& item : rscItemList) item.SetActive(false);
    }
}

void UIHUD::SetUpEnergy() {
    const bool shown =
        UIControl::IsGameScene() && AbilityManager::IsEnabled() && !AbilityManager::UseRscManagerForCost();
    SetShown(spaceObjAbility, shown);
    sliderAbilityRsc->Owner().SetActive(shown);
    lbAbilityRsc->Owner().SetActive(shown);
    imgAbilityRsc->Owner().SetActive(shown);
    if (!shown) return;
    imgAbilityRsc->sprite = Ability_DB::GetRscIcon();
    UpdateAbilityRsc(AbilityManager::GetRsc());
}

void UIHUD::UpdateLife(int life) const {
    lifeItem.SetText(OutOf(life, GameControl::CapLife(), GameControl::GetLifeCap()));
}

void UIHUD::UpdateWave(int wave) const {
    waveItem.SetText(OutOf(wave, !SpawnManager::IsEndlessMode(), SpawnManager::GetTotalWaveCount()));
}

void UIHUD::UpdateRsc(const std::vector<int>& amounts) const {
    if (showsResources) ResourceItems::Show(rscItemList, RscManager::IntToFloatList(amounts));
}

void UIHUD::UpdateAbilityRsc(int energy) const {
    lbAbilityRsc->SetText(OutOf(energy, true, AbilityManager::GetRscCap()));
    sliderAbilityRsc->SetValue(AbilityManager::GetRscRatio());
}
