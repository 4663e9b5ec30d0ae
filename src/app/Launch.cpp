#include "app/Launch.hpp"

#include <utility>

#include "app/GameTypes.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Errors.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Preferences.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/GameControl.hpp"
#include "sdk/local/LocalServices.hpp"

namespace {

// The store logs a failure, but a player in a window sees no log. A damaged file costs the player nothing, for the
// good copy takes over, so it is told once and goes.
void ShowSaveTrouble() {
    using Preferences::SavingState;
    Application::OnOverlayFrame().Connect([shown = SavingState::Sound, damageTold = false](float) mutable {
        const SavingState now = Preferences::Saving();
        if (!GameControl::instance || now == shown) return;
        shown = now;
        BattleScreens& screens = BattleScreens::Current();
        if (now == SavingState::Failing) return screens.ShowMessage("Cannot save! Is the disk full?", false);
        if (now == SavingState::FileDamaged && !std::exchange(damageTold, true)) {
            return screens.ShowMessage("Save file damaged! Your progress is kept", true);
        }
        screens.ShowMessage("Progress saved", true);
    });
}

} // namespace

void LaunchGame(std::string_view scene) {
    if (!Resources::Exists("Scenes/" + std::string(scene))) {
        throw ContentError("there is no scene \"" + std::string(scene) + '"');
    }
    RegisterGameTypes();
    LocalServices::Install();
    ShowSaveTrouble();
    Scenes::Load(scene);
}
