#include "app/Launch.hpp"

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

// The store logs a failure, but a player in a window sees no log.
void ShowSaveFailures() {
    Application::OnOverlayFrame().Connect([shown = false](float) mutable {
        if (!GameControl::instance || shown == Preferences::IsSavingFailing()) return;
        shown = !shown;
        BattleScreens::Current().ShowMessage(shown ? "Cannot save! Is the disk full?" : "Progress saved", !shown);
    });
}

} // namespace

void LaunchGame(std::string_view scene) {
    if (!Resources::Exists("Scenes/" + std::string(scene))) {
        throw ContentError("there is no scene \"" + std::string(scene) + '"');
    }
    RegisterGameTypes();
    LocalServices::Install();
    ShowSaveFailures();
    Scenes::Load(scene);
}
