#include "board/framework_ui/hud/ControlButtons.hpp"

#include "board/framework_ui/screens/UIPauseScreen.hpp"
#include "board/framework_ui/screens/UIPerkScreen.hpp"
#include "engine/core/Time.hpp"
#include "units/perks/PerkManager.hpp"

namespace {

constexpr float FastTimeScale = 3;

} // namespace

void BindControlButtons(UIButton& perk, UIButton& fastForward, UIButton& pause) {
    perk.Bind(UIPerkScreen::Show);
    perk.SetActive(PerkManager::IsEnabled());
    fastForward.Bind([&fastForward] {
        const bool speedUp = Time::Scale() == 1;
        Time::SetScale(speedUp ? FastTimeScale : 1);
        fastForward.SetText(speedUp ? ">>" : ">");
    });
    pause.Bind(UIPauseScreen::Show);
}
