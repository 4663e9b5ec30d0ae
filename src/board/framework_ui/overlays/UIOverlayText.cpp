/*
 * Shows short texts at world points when onTextOverlayE fires. The overlay passes text and point
 * to an item, which then counts down its own time, climbs, fades and switches itself off.
 */
#include "board/framework_ui/overlays/UIOverlayText.hpp"

#include "board/framework_ui/UIControl.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "level_flow/Vorn.hpp"

namespace {

constexpr int PreparedItems = 30;
constexpr float LifeSeconds = 0.5f;
constexpr float FadeSeconds = 0.25f;
constexpr float RiseSpeed = 0.4f;

} // namespace

void UITextOverlayItem::Show(std::string_view text, Vec3 worldPoint) {
    Owner().GetInChildren<Label>()->SetText(text);
    targetPos = worldPoint;
    duration = LifeSeconds;
    Place();
}

void UITextOverlayItem::OnFrame() {
    duration -= Time::Delta();
    // Over the whole 0.5 seconds the text climbs about 0.2 units.
    targetPos.y += RiseSpeed * Time::Delta();
    Place();
    if (duration <= 0) Owner().SetActive(false);
}

void UITextOverlayItem::Place() const {
    // Alpha stays at 1 until 0.25 seconds are left, then falls evenly: 0.1 seconds left gives 0.4.
    Owner().GetOrAdd<CanvasGroup>().alpha = Clamp01(duration / FadeSeconds);
    PlaceOver(Owner(), targetPos);
}

void UIOverlayText::OnEnabled() {
    Vorn::onTextOverlayE.Connect(*this, [this](const std::string& text, Vec3 point) { TakeItem().Show(text, point); });
}

void UIOverlayText::OnFirstFrame() {
    if (UIControl::ShowTextOverlay()) {
        Prepare(PreparedItems);
    } else {
        Owner().SetActive(false);
    }
}

void UIOverlayText::OnDisabled() {
    Vorn::onTextOverlayE.Disconnect(*this);
}
