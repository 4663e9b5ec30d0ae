#pragma once

#include <vector>

#include "board/framework_ui/screens/UIScreen.hpp"
#include "board/framework_ui/widgets/UIObject.hpp"

struct Ability;
class Slider;

// One button for each ability: it casts the ability, or starts the choice of its target.
class UIAbilityButton final : public UIScreen {
public:
    // Adds its button, or gives it the button of the ability that it replaces.
    static void NewAbility(Ability& ability);
    static void ClearSelect();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    Ref<SceneObject> buttonPrefab; // in the scene, where its copies go; a slider below it shows the cooldown
    UIButton buttonClearSelect;

private:
    void MatchButtonsToAbilities();
    void ShowTooltip(int idx) const;
    void Press(int idx);
    void BeginTargeting(int idx);

    std::vector<UIButton> abilityButtons;
    std::vector<Ref<Slider>> cooldownSlider;
    TouchConfirmation confirmation;
    int pendingTgtSelectIdx = -1;

    FIELDS(UIAbilityButton, Component, buttonPrefab, buttonClearSelect)
};
