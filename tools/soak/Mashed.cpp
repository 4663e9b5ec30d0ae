#include <algorithm>

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "engine/content/EnumNames.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "level_flow/BattlePrices.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "playtest/ScriptedPlayer.hpp"
#include "playtest/Targets.hpp"
#include "sdk/local/LocalServices.hpp"
#include "soak/Masher.hpp"

using namespace PlayerDataPrefabs;

namespace {

constexpr double MashSeconds = 300;
constexpr double RecoverySeconds = 900;

// What it throws is logged as an error, in the first frame that breaks a rule.
void WatchEveryFrame() {
    Application::OnOverlayFrame().Connect([](float) {
        if (Logger::ErrorCount() > 0) return;
        const DataCreatePlayer& record = GameManager::Instance()->dataCreatePlayer;
        Require(CURRENT_GOLD() >= 0, "the gold is negative");
        Require(!record.isPassTutorial || std::ranges::is_permutation(record.slots, TowerManager::Occupancy()),
                "the saved slots do not mirror the board");
    });
}

// Makes room on the board if need be. False when something was in the way.
bool TryToBuy(Playtest& game) {
    if (std::ssize(TowerManager::Occupancy()) >= SLOT_COUNT()) {
        game.Press(Targets::SlotPoint(0));
        game.Glide(Targets::Locate("trash"));
        game.Release();
    }
    const auto button = Targets::TryReach("GameUI.buyGoldTowerButton");
    const std::int64_t gold = CURRENT_GOLD();
    if (!button || gold < GameUtils::GetBuyTowerCost(HIGHEST_TOWER_LEVEL())) return false;
    game.Tap(*button);
    return CURRENT_GOLD() < gold;
}

void RequireNoDeadEnd(Playtest& game) {
    const double deadline = game.Seconds() + RecoverySeconds;
    ScriptedPlayer player(game, PlayStyle::idle);
    const auto playUntil = [&](const char* goal, const std::function<bool()>& reached) {
        while (!reached()) {
            Require(game.Seconds() < deadline,
                    fmt::format("dead end: {} at {}", goal, Json(Observe::State(game)).Dump()));
            player.TakeTurn();
        }
    };
    const auto showsResult = [] {
        return Observe::ScreenState() == GameState::Win || Observe::ScreenState() == GameState::Defeat;
    };

    playUntil("the open result cannot be left", [&] { return !showsResult(); });
    playUntil("no wave ends", showsResult);
    const std::int64_t gold = CURRENT_GOLD();
    playUntil("no reward is paid", [&] { return !showsResult() && CURRENT_GOLD() > gold; });
    playUntil("no unit can be bought", [&] { return Observe::ScreenState() == GameState::Play && TryToBuy(game); });
}

} // namespace

void CheckMashed(Round& round) {
    static constexpr glm::ivec2 Sizes[] = {{540, 960}, {1080, 2340}, {1080, 2400}, {1536, 2048}};
    CommandLine options = round.Options();
    options.size = round.Pick(Sizes);
    Playtest game(options);
    if (round.Chance(0.9f)) round.WriteRandomSave();
    LaunchIntoBattle(game);
    WatchEveryFrame();

    Masher masher(game, round);
    const auto note = [&](std::string_view seen) {
        const std::string text = fmt::format("rounds that saw {}", seen);
        if (std::ranges::count(round.notes, text) == 0) round.notes.push_back(text);
    };
    while (game.Seconds() < MashSeconds) {
        masher.Act();
        note(EnumName(*Observe::ScreenState()));
        if (LocalServices::Overlay() != "none") note(LocalServices::Overlay());
    }
    masher.Relent();
    RequireNoDeadEnd(game);
    Require(game.Errors() == 0, "an error was logged");
}
