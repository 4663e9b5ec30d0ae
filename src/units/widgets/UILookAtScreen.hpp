#pragma once

#include "engine/scene/Component.hpp"

// A widget in the world that keeps facing the way the camera looks.
class UILookAtScreen : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class UIRotateManager;

    Routine JoinBatch();

    LiveLink link;

    FIELDS(UILookAtScreen, Component)
};

// The widget that a tower's row of stars stands under.
class UIStar : public UILookAtScreen {
    FIELDS(UIStar, UILookAtScreen)
};
