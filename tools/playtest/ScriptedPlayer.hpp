#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Fields.hpp"
#include "playtest/Observe.hpp"

// Spelled as the `autoplay` command takes them.
enum class PlayStyle { steady, videos, nomerge, idle };
ENUM_NAMES(PlayStyle, steady, videos, nomerge, idle)

struct PlayReport {
    std::string failure; // empty when the stage was won
    int defeats = 0;
    int mostTries = 1;
    std::vector<int> lostStages; // one entry per defeat
    double seconds = 0;
    std::int64_t maxGold = 0;
};

// Plays as a sensible person would: through the pointer alone, and two actions a second at most.
class ScriptedPlayer {
public:
    ScriptedPlayer(Playtest& game, PlayStyle style) : game(game), style(style) {}

    // Stops with that stage's win popup open.
    PlayReport PlayThrough(int stage);
    // One action, and the pause after it.
    void TakeTurn();

private:
    void NoteScreen();
    void Act();
    void AnswerOverlay();
    void AnswerPopup(GameState popup);
    void TakeReward(const std::string& popup);
    void AnswerSlotPopup();
    void FollowTutorial();

    void TendBoard();
    bool Merge(const Observe::Board& board);
    void TrashStranded(const Observe::Board& board);
    bool WantsSlot() const;

    // False when a press would not reach the target.
    bool Tap(const std::string& target);
    void TapFirst(std::initializer_list<const char*> targets);
    void Drag(int slot, const std::string& target);

    Playtest& game;
    PlayStyle style;
    PlayReport report;
    std::optional<GameState> screen;
    bool askedForVideo = false; // on this popup
    int defeatsHere = 0;
    int lastWon = 0;
    double lastResult = 0;
};
