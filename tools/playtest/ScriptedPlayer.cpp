/*
 * Plays the game up to a stage by pressing what the screen offers. `PlayThrough` repeats
 * `TakeTurn`, which lets `Act` choose one action and then waits out the rest of the half second.
 * `NoteScreen` runs on both sides of the action and turns changes of screen into wins, defeats and
 * times, from which the loop decides when to stop. `Act` looks first at what lies on top: service
 * overlays, then popups, the tutorial and last the board.
 */
#include "playtest/ScriptedPlayer.hpp"

#include <utility>

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "engine/core/Application.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Input.hpp"
#include "engine/device/Screen.hpp"
#include "foundation/GameUtils.hpp"
#include "level_flow/BattlePrices.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "playtest/Playtest.hpp"
#include "playtest/Targets.hpp"
#include "sdk/local/LocalServices.hpp"
#include "shell/popups/SlotUnlockUI.hpp"

using namespace PlayerDataPrefabs;

namespace {

constexpr double ActionSeconds = 0.5;
constexpr int DefeatsToGiveUp = 10;
// No wave takes this long, so the game is at a dead end.
constexpr double LongestStage = 900;
// Each level above the buy-level gap takes this many bought units.
constexpr int PurchasesPerLevel = 32;

std::int64_t UnitPrice() {
    return GameUtils::GetBuyTowerCost(HIGHEST_TOWER_LEVEL());
}

std::int64_t SlotPrice() {
    // `at` throws past the end of the list, so callers ask `CanUnlockSlot` first.
    return SlotUnlockUI::list.at(static_cast<std::size_t>(SLOT_COUNT() - GameUtils::START_UNLOCK_SLOT)).cost;
}

bool CanUnlockSlot() {
    return SLOT_COUNT() < std::ssize(Observe::Board{}) && !UNLOCKING_SLOT();
}

} // namespace

PlayReport ScriptedPlayer::PlayThrough(int stage) {
    const double start = lastResult = game.Seconds();
    // Earlier stages count as won. At stage 5 this is 4, so a call for stage 4 returns without a
    // turn.
    lastWon = CURRENT_STAGE() - 1;
    // A defeat from before it took over is not its own.
    if (Observe::ScreenState() == GameState::Defeat) screen = GameState::Defeat;
    // A win popup that is already open is counted here, before the first turn.
    NoteScreen();
    while (lastWon < stage && report.failure.empty()) {
        TakeTurn();
        if (defeatsHere == DefeatsToGiveUp) report.failure = fmt::format("gave up on stage {}", CURRENT_STAGE());
        // Measured from the last win or defeat, so every new try at a stage gets the full time.
        if (game.Seconds() - lastResult > LongestStage) {
            const char* reason = Device::IsReachable() ? "" : " while the network is off";
            report.failure = fmt::format("stage {} does not end{}", CURRENT_STAGE(), reason);
        }
    }
    report.seconds = game.Seconds() - start;
    return report;
}

void ScriptedPlayer::TakeTurn() {
    // Fixed before acting, because a tap or a drag runs frames of its own. Only what is left is
    // waited for, and nothing if the action took longer.
    const double next = game.Seconds() + ActionSeconds;
    NoteScreen();
    Act();
    game.Wait(std::max(next - game.Seconds(), 0.0));
    NoteScreen();
}

void ScriptedPlayer::NoteScreen() {
    report.maxGold = std::max(report.maxGold, CURRENT_GOLD());
    // A popup that stays open over several turns is thus counted once.
    if (screen == Observe::ScreenState()) return;
    screen = Observe::ScreenState();
    askedForVideo = false;
    if (screen == GameState::Win) {
        lastResult = game.Seconds();
        // The wave index counts from zero: index 4 is stage 5.
        lastWon = SpawnManager::GetCurrentWaveIndex() + 1;
        // The winning try is added to the defeats before it, so two defeats and a win make three
        // tries. The exchange also starts the count afresh for the next stage.
        report.mostTries = std::max(report.mostTries, std::exchange(defeatsHere, 0) + 1);
    } else if (screen == GameState::Defeat) {
        lastResult = game.Seconds();
        ++report.defeats;
        report.lostStages.push_back(CURRENT_STAGE());
        report.mostTries = std::max(report.mostTries, ++defeatsHere);
    }
}

void ScriptedPlayer::Act() {
    if (Application::IsPausedBy(PauseCause::Background)) return Application::SetPaused(PauseCause::Background, false);
    // A button still held from before would keep the next press from being a new one.
    if (Input::IsHeld(PointerButton::Primary)) return game.Release();
    if (LocalServices::Overlay() != "none") return AnswerOverlay();
    // The chain ends at the first tap that lands, which keeps the turn to one action. While
    // `screen` is empty there is no state to answer.
    if (Tap("InternetChecker.closeButton") || !screen || Tap("CheatPopup.closeBtn")) return;
    if (screen != GameState::Play) return AnswerPopup(*screen);
    if (Observe::TutorialShows()) return FollowTutorial();
    if (!Tap("GameUI.startButton")) TendBoard();
}

void ScriptedPlayer::AnswerOverlay() {
    // An ad still being watched is left to run; its close button is tried on a later turn.
    if (LocalServices::Overlay() == "rewarded" && Targets::ObjectNamed("FullScreenAd.whileWatching").IsActive()) return;
    TapFirst({"Consent.accept", "Ad.close"});
}

void ScriptedPlayer::AnswerPopup(GameState popup) {
    switch (popup) {
        case GameState::Win: return TakeReward("WinUI");
        case GameState::Defeat: return TakeReward("DefeatUI");
        case GameState::NewTower: return TakeReward("NewUnitUI3D");
        case GameState::UnlockSlot: return AnswerSlotPopup();
        case GameState::Frenzy: return TapFirst({"FrenzyUI.claimFreeButton", "FrenzyUI.closeButton"});
        case GameState::AutoMerge: return TapFirst({"AutoMergeUI.claimFreeButton", "AutoMergeUI.closeButton"});
        case GameState::Store: Tap("StoreUnitUI.closeButton"); return;
        case GameState::Setting: Tap("SettingUI.closeButton"); return;
        case GameState::Rate: Tap("RateUI.nopeButton"); return;
        case GameState::FreeUnit: Tap("FreeUnitUI.closeButton"); return;
        case GameState::Cheat: Tap("CheatUI.closeBg"); return;
        case GameState::Play: return;
    }
}

void ScriptedPlayer::TakeReward(const std::string& popup) {
    // `Tap` stands last because it acts. Only a tap that lands sets the flag, so an unreachable
    // bonus button leads straight to the claim. Once the video has been asked for, later turns on
    // this popup claim.
    if (style == PlayStyle::videos && !askedForVideo && Tap(popup + ".bonusButton")) {
        askedForVideo = true;
    } else {
        Tap(popup + ".claimButton");
    }
}

void ScriptedPlayer::AnswerSlotPopup() {
    // After the purchase a slot is unlocking, so `CanUnlockSlot` turns false and the next turn
    // goes on to the video or the close button.
    if (CanUnlockSlot() && CURRENT_GOLD() >= SlotPrice() && Tap("SlotUnlockUI.unlockGoldButton")) return;
    if (style == PlayStyle::videos && !askedForVideo && Tap("SlotUnlockUI.reduceTimeButton")) {
        askedForVideo = true;
    } else {
        Tap("SlotUnlockUI.closeButton");
    }
}

void ScriptedPlayer::FollowTutorial() {
    const bool pointsAtButton = Targets::ObjectNamed("TutorialManager.handDynamic").IsActive();
    // A press anywhere ends the merge demonstration.
    game.Tap(pointsAtButton ? Targets::Locate("TutorialManager.checkRect") : Screen::Size() * 0.5f);
}

void ScriptedPlayer::TendBoard() {
    const Observe::Board board = Observe::Levels();
    // The boost does the merging, and takes the board out of the player's hands while it does.
    const bool mayDrag = !GameControl::isAutoMerge && style != PlayStyle::nomerge;
    if (mayDrag && Merge(board)) return;
    // This style merges, but buys neither units nor slots.
    if (style == PlayStyle::idle) return;

    if (CanUnlockSlot() && CURRENT_STAGE() > 1 && CURRENT_GOLD() >= SlotPrice()) {
        // Slots count from zero, so with 6 unlocked, 0 to 5 are in use and 6 is the next one.
        return game.Tap(Targets::SlotPoint(SLOT_COUNT()));
    }
    // While it saves for a slot it buys no units, even if it could pay for one.
    if (WantsSlot() || CURRENT_GOLD() < UnitPrice()) return;
    const auto units = std::ranges::count_if(board, [](int level) { return level >= 0; });
    // A merge under way counts as one more unit. With 9 units and 10 slots nothing is bought until
    // it ends.
    if (units + (TowerManager::IsAutoMerging() ? 1 : 0) < SLOT_COUNT()) {
        Tap("GameUI.buyGoldTowerButton");
    } else if (mayDrag) {
        TrashStranded(board);
    }
}

bool ScriptedPlayer::Merge(const Observe::Board& board) {
    for (int from = static_cast<int>(board.size()) - 1; from > 0; --from) {
        const int level = board[static_cast<std::size_t>(from)];
        // Finds the first slot with this level, which is `from` itself when no earlier one
        // matches. On levels 3, 1, 3, 1 the unit in slot 3 goes to slot 1. Empty slots are
        // negative and match each other, hence the check below.
        const auto to = std::ranges::find(board, level) - board.begin();
        if (level < 0 || level >= GameUtils::UNIT_MAX_LEVEL() || to == from) continue;
        Drag(from, fmt::format("slot:{}", to));
        return true;
    }
    return false;
}

// A unit below the level on sale will never find a partner.
void ScriptedPlayer::TrashStranded(const Observe::Board& board) {
    // An empty slot is negative and so becomes the lowest, and then nothing is thrown away. With a
    // highest level of 10 and a gap of 4, a 5 goes and a 6 stays.
    const auto* lowest = std::min_element(board.data(), board.data() + SLOT_COUNT());
    if (*lowest >= 0 && *lowest < HIGHEST_TOWER_LEVEL() - GameControl::buyUnitLevelGap) {
        Drag(static_cast<int>(lowest - board.data()), "trash");
    }
}

// It saves up for a slot once that costs less than another level does, unless it has just been beaten.
bool ScriptedPlayer::WantsSlot() const {
    // After a defeat the gold goes to units until the next win, though `TendBoard` still takes a
    // slot it can already pay for. At a unit price of 100, a slot is worth saving for up to 3200.
    return CanUnlockSlot() && defeatsHere == 0 && HIGHEST_TOWER_LEVEL() >= GameControl::buyUnitLevelGap - 1 &&
           SlotPrice() <= UnitPrice() * PurchasesPerLevel;
}

bool ScriptedPlayer::Tap(const std::string& target) {
    const std::optional<Vec2> point = Targets::TryReach(target);
    if (point) game.Tap(*point);
    return point.has_value();
}

void ScriptedPlayer::TapFirst(std::initializer_list<const char*> targets) {
    for (const char* target : targets) {
        if (Tap(target)) return;
    }
}

void ScriptedPlayer::Drag(int slot, const std::string& target) {
    // Runs 38 frames in all: 3 for the press, 29 and 3 for the glide, 3 for the release.
    game.Press(Targets::SlotPoint(slot));
    game.Glide(Targets::Locate(target));
    game.Release();
}
