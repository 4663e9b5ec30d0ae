#pragma once

#include "units/widgets/UILookAtScreen.hpp"

class Image;
class Unit;

// Shows a creep's health for a second after each hit. With `hpBarObj` as its own object, a hidden bar costs nothing.
class UIHealthBar : public UILookAtScreen {
public:
    // The first time, at spawning, the bar stays hidden.
    void UpdateBar(bool firstTime = false);

    void Validate() const override;

    Ref<Unit> unit; // the one it stands under, unless it is set
    Ref<Image> hpBar;
    Ref<SceneObject> hpBarObj;

private:
    Routine HideLater();

    RoutineHandle hiding;

    FIELDS(UIHealthBar, UILookAtScreen, unit, hpBar, hpBarObj)
};
