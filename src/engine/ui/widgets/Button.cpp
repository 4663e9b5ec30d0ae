/*
 * Keeps the held and hovered state that pointer events report, and draws the button shrunk and
 * tinted by how deep it is pressed. Each event goes through `SetState`, which notes the depth and
 * time from which `Depth` carries on.
 */
#include "engine/ui/widgets/Button.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/UiRect.hpp"

namespace {

constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.12f;

} // namespace

void Button::OnPointerEnter(const PointerEvent&) {
    SetState(held, true);
}

void Button::OnPointerExit(const PointerEvent&) {
    // `held` is carried over, so sliding off the button doesn't end the press.
    SetState(held, false);
}

void Button::OnPointerDown(const PointerEvent&) {
    SetState(IsInteractable(), true);
}

void Button::OnPointerUp(const PointerEvent&) {
    SetState(false, hovered);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

void Button::OnPointerCancel() {
    SetState(false, hovered);
}

void Button::OnDisabled() {
    held = hovered = false;
    depthAtChange = 0;
}

void Button::Adjust(UiScope& scope) const {
    // The hit test isn't a drawing walk, so the shrinking doesn't change the area that takes the
    // pointer.
    if (!scope.drawing) return;
    if (!interactable) {
        scope.tint = scope.tint * disabledColor;
        scope.sprite = disabledSprite.Get();
    }
    const float depth = Depth();
    if (depth <= 0) return;
    const float scale = Lerp(1.f, pressedScale, depth);
    const Vec2 centre = UiRect::BoundsAt(&Owner()).Centre();
    // The offset keeps the centre in place when the pivot is elsewhere: a centre at 50 scaled by
    // 0.9 lands on 45, and 5 is added.
    scope.toWorld *= Compose({centre * (1 - scale), 0}, {}, {scale, scale, 1});
    scope.tint = scope.tint * Lerp(Color{}, pressedColor, depth);
}

void Button::SetState(bool isHeld, bool isHovered) {
    // Must come before the other assignments, as it reads the old state. Let go after 0.03
    // seconds, the button is at depth 0.6 and takes 0.072 seconds to rise.
    depthAtChange = Depth();
    changedAt = Time::RealNow();
    held = isHeld;
    hovered = isHovered;
}

// Worked out from the real clock when drawn, so a button needs no frames of its own.
float Button::Depth() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - changedAt);
    return Clamp01(depthAtChange + (IsPressed() ? elapsed / PressSeconds : -elapsed / ReleaseSeconds));
}
