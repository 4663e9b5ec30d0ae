#include <algorithm>
#include <functional>
#include <mutex>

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

// What a round meets besides the battle: the consent form, in a fresh folder, and the advert that a long stay in the
// background brings. Drawn apart from the round's dice, so that a round that meets neither mashes as it always has.
struct Detours {
    explicit Detours(int seed) {
        RandomStream draws(static_cast<std::uint64_t>(seed) * 104729);
        meetsForm = draws.Value() < 0.2f;
        staysAway = draws.Value() < 0.3f;
    }

    bool meetsForm;
    bool staysAway;
};

// Every error of the round, failures too. A service that the masher broke may log some by design, at the launch that
// the consent form holds up, and those alone are excused.
class ErrorLines {
public:
    ErrorLines() {
        Logger::Listen([heard = heard](LogLevel level, std::string_view line) {
            if (level != LogLevel::Error && level != LogLevel::Failure) return;
            const std::scoped_lock lock(heard->mutex);
            heard->lines.emplace_back(line);
        });
    }

    int Unexcused(const Masher& masher) const {
        const auto isExcused = [&](const std::string& line) {
            return std::ranges::any_of(masher.Broken(), [&](ServiceFault fault) {
                return std::ranges::any_of(ErrorsOfFailing(fault),
                                           [&](const std::string& start) { return line.starts_with(start); });
            });
        };
        const std::scoped_lock lock(heard->mutex);
        return static_cast<int>(std::ranges::count_if(heard->lines, std::not_fn(isExcused)));
    }

private:
    struct Heard {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    // The logger hears lines until the engine shuts down, which may be after this goes.
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

// What it throws is logged as an error, in the first frame that breaks a rule.
void WatchEveryFrame(const ErrorLines& errors, const Masher& masher) {
    Application::OnOverlayFrame().Connect([&errors, &masher](float) {
        if (errors.Unexcused(masher) > 0) return;
        Require(CURRENT_GOLD() >= 0, "the gold is negative");
        // The board is the battle scene's.
        if (!Observe::ScreenState()) return;
        const DataCreatePlayer& record = GameManager::Instance()->dataCreatePlayer;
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
    const Detours detours(round.seed);
    CommandLine options = round.Options();
    options.size = round.Pick(Sizes);
    Playtest game(options);
    const ErrorLines errors;
    if (detours.meetsForm) {
        LaunchIntoConsentForm(game);
        round.NoteOnce("rounds that mashed over the consent form");
    } else {
        if (round.Chance(0.9f)) round.WriteRandomSave();
        LaunchIntoBattle(game);
    }
    Masher masher(game, round, detours.staysAway);
    WatchEveryFrame(errors, masher);
    const auto note = [&](std::string_view seen) { round.NoteOnce(fmt::format("rounds that saw {}", seen)); };
    while (game.Seconds() < MashSeconds) {
        masher.Act();
        if (const auto screen = Observe::ScreenState()) note(EnumName(*screen));
        if (LocalServices::Overlay() != "none") note(LocalServices::Overlay());
    }
    masher.Relent();
    RequireNoDeadEnd(game);
    Require(errors.Unexcused(masher) == 0, "an error was logged");
}
