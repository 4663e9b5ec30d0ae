/*
 * Keeps a bar over units that are announced through onNewUnitE while the overlay is enabled. The
 * event hands the unit to an item, and from then on the item reads ratios and position from it
 * frame by frame, until the unit is gone and the item switches itself off.
 */
#include "board/framework_ui/overlays/UIOverlayHP.hpp"

#include "board/framework_ui/UIControl.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "level_flow/Vorn.hpp"
#include "units/Unit.hpp"

namespace {

constexpr int ShieldChild = 2;
constexpr Vec3 AboveUnit{0, 0.5f, 0};

} // namespace

void UIHPOverlayItem::Follow(Unit& followed) {
    unit = followed;
    OnFrame();
}

void UIHPOverlayItem::OnCreated() {
    slider = Owner().Get<Slider>();
    if (Owner().ChildCount() > ShieldChild) sliderSH = Owner().Child(ShieldChild).Get<Slider>();
    canvasG = Owner().GetOrAdd<CanvasGroup>();
    canvasG->blocksPointer = false;
}

void UIHPOverlayItem::OnFrame() {
    if (!unit || unit->IsDestroyed()) {
        Owner().SetActive(false);
        return;
    }
    const float health = unit->GetHPRatio();
    const float shield = unit->GetSHRatio();
    // Health 1 with shield 0.4 shows the bar; health 1 with shield 0 or 1 makes it transparent.
    const bool unhurt = health >= 1 && (shield <= 0 || shield >= 1);
    canvasG->alpha = unhurt && !UIControl::AlwaysShowHPOverlay() ? 0 : 1;
    slider->SetValue(health);
    if (sliderSH) sliderSH->SetValue(shield);
    PlaceOver(Owner(), unit->GetPos() + AboveUnit);
}

void UIOverlayHP::OnEnabled() {
    Vorn::onNewUnitE.Connect(*this, [this](Unit& unit) { TakeItem().Follow(unit); });
}

void UIOverlayHP::OnDisabled() {
    Vorn::onNewUnitE.Disconnect(*this);
}
