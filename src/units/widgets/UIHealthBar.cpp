/*
 * Refreshes a health bar and hides it again after a delay. Each update cancels the pending hiding,
 * so quick hits extend the display.
 */
#include "units/widgets/UIHealthBar.hpp"

#include "engine/core/Errors.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "units/Unit.hpp"

namespace {

constexpr float TimeActive = 1;

} // namespace

void UIHealthBar::UpdateBar(bool firstTime) {
    if (!unit) unit = Owner().GetInParents<Unit>();
    const Unit* shownUnit = unit.Get();
    hpBar->fillAmount = shownUnit ? Clamp01(shownUnit->GetHPRatio()) : 0;
    // Without this, the timer of an earlier hit would hide the bar too soon.
    hiding.Stop();
    // A bar at zero health is hidden at once, as is one without a unit.
    const bool shown = !firstTime && hpBar->fillAmount > 0;
    hpBarObj->SetActive(shown);
    if (shown) hiding = StartRoutine(HideLater());
}

Routine UIHealthBar::HideLater() {
    co_await Seconds(TimeActive);
    hpBarObj->SetActive(false);
}

void UIHealthBar::Validate() const {
    if (!hpBar || !hpBarObj) throw ContentError("a health bar needs its hpBar and hpBarObj");
}
