#pragma once

#include "board/framework_ui/overlays/Overlay.hpp"

class UnitTower;

// Its object has a slider.
class UIConstructOverlayItem final : public Component {
public:
    void Follow(UnitTower& followed);

    void OnFrame() override;

private:
    void Update() const;

    Ref<UnitTower> tower;
};

// A progress bar under every tower that is being built, upgraded or sold.
class UIOverlayConstruct final : public Overlay<UIConstructOverlayItem> {
public:
    void OnCreated() override { Prepare(2); }
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(UIOverlayConstruct, Component, rootOverlayItem)
};
