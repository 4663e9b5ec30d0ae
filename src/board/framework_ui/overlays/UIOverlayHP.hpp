#pragma once

#include "board/framework_ui/overlays/Overlay.hpp"

class Slider;
class Unit;

// Its object has the health slider; the third child, if there is one, has the shield's.
class UIHPOverlayItem final : public Component {
public:
    void Follow(Unit& followed);

    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Unit> unit;
    Ref<Slider> slider;
    Ref<Slider> sliderSH;
    Ref<CanvasGroup> canvasG;
};

// A health and shield bar over every unit.
class UIOverlayHP final : public Overlay<UIHPOverlayItem> {
public:
    void OnCreated() override { Prepare(30); }
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(UIOverlayHP, Component, rootOverlayItem)
};
