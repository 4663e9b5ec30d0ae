#pragma once

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "playtest/Playtest.hpp"
#include "sdk/local/ServiceFault.hpp"

// One round of a whole-game check. Its seed decides all that it does, and it fails by throwing.
class Round {
public:
    explicit Round(int seed) : seed(seed), dice(static_cast<std::uint64_t>(seed) * 7919) {}

    bool Chance(float odds) { return dice.Value() < odds; }
    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), dice.Range(0, static_cast<int>(std::size(list))));
    }

    // Launches into this round's own data folder.
    CommandLine Options() const;
    // Progress such as a player has at some stage of the game. Call it before the launch.
    void WriteRandomSave();
    // The totals count rounds, so a round notes a thing once however often it comes across it.
    void NoteOnce(std::string note);

    const int seed;
    RandomStream dice;
    TemporaryFolder folder;
    // What the round came across; the totals are printed at the end.
    std::vector<std::string> notes;
};

void Require(bool holds, const std::string& otherwise);
// How the errors begin, in order, that the game logs by design when that service fails at a launch; most log none.
std::vector<std::string> ErrorsOfFailing(ServiceFault fault);
// Launches, and gets past forms and adverts to the battle scene's first frame.
void LaunchIntoBattle(Playtest& game);
// Launches in a folder that holds no answer to the consent form, and returns once the form shows, unanswered.
void LaunchIntoConsentForm(Playtest& game);

// SIGKILL at a random moment, then a relaunch that must find a state which the game really had.
void CheckKilled(Round& round);
// Five minutes of random input, after which the game must still be playable.
void CheckMashed(Round& round);
// A launch on a mutated save, settings file or remote configuration.
void CheckDamaged(Round& round);
