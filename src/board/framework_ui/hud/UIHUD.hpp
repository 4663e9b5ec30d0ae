#pragma once

#include <vector>

#include "board/framework_ui/widgets/UIObject.hpp"

class Slider;

// Shows the wave, the life, the resources, the ability energy and the perk points, as far as the scene uses them.
class UIHUD final : public Component {
public:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    UIObject waveItem;
    UIObject lifeItem;
    UIObject perkRscItem;
    std::vector<UIObject> rscItemList;
    // Each is hidden along with what it follows.
    Ref<SceneObject> spaceObjWave;
    Ref<SceneObject> spaceObjLife;
    Ref<SceneObject> spaceObjRsc;
    Ref<SceneObject> spaceObjAbility;
    Ref<Slider> sliderAbilityRsc;
    Ref<Label> lbAbilityRsc;
    Ref<Image> imgAbilityRsc;
    UIButton buttonPerk;
    UIButton buttonFF;
    UIButton buttonPause;

private:
    void SetUpResources();
    void SetUpEnergy();
    void UpdateLife(int life) const;
    void UpdateWave(int wave) const;
    void UpdateRsc(const std::vector<int>& amounts) const;
    void UpdateAbilityRsc(int energy) const;
    void UpdatePerkRsc(int points) const { perkRscItem.SetText(std::to_string(points)); }

    bool showsResources = false;

    FIELDS(UIHUD, Component, waveItem, lifeItem, perkRscItem, rscItemList, spaceObjWave, spaceObjLife, spaceObjRsc,
           spaceObjAbility, sliderAbilityRsc, lbAbilityRsc, imgAbilityRsc, buttonPerk, buttonFF, buttonPause)
};
