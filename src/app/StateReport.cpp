/*
 * Takes a snapshot of what the player faces in each overlay frame and writes a line of JSON when
 * it differs from the last one written. The connected callback owns both the writer and that last
 * snapshot, so they live on after `ReportStateChanges` returns.
 */
#include "app/StateReport.hpp"

#include <cmath>
#include <optional>

#include "engine/content/EnumNames.hpp"
#include "engine/content/Json.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Scenes.hpp"
#include "level_flow/GameControl.hpp"
#include "sdk/local/LocalServices.hpp"
#include "shell/screens/UIManager.hpp"

FacedState Faced() {
    // Neither searches nor creates: this runs every frame.
    const bool inBattle = GameControl::instance && !UIManager::IsNull();
    return {
        .scene = Scenes::ActiveName(),
        .screen = inBattle ? EnumName(UIManager::Instance()->CurrentState()) : "none",
        .battle = EnumName(GameControl::State()),
        .overlay = LocalServices::Overlay(),
    };
}

void ReportStateChanges(std::function<void(std::string_view)> write) {
    Application::OnOverlayFrame().Connect(
        [write = std::move(write), told = std::optional<FacedState>()](float) mutable {
            FacedState now = Faced();
            // `told` starts empty, which equals no state, so the first frame writes a line.
            if (now == told) return;
            // The time is rounded to milliseconds: 2.50049 is written as 2.5.
            const Json line(Json::Members{
                {"seconds", std::round(Time::RealNow() * 1000) / 1000},
                {"scene", now.scene},
                {"screen", std::string(now.screen)},
                {"battle", std::string(now.battle)},
                {"overlay", std::string(now.overlay)},
            });
            write(line.Dump());
            // This empties `now`, so it has to follow the last use of it.
            told = std::move(now);
        });
}
