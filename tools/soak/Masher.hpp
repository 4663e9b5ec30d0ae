#pragma once

#include <set>

#include "soak/Round.hpp"

// A player with no sense and no luck: random taps and drags, pauses, a network that drops and adverts that fail.
// Before the battle scene there is no board, and it taps and drags anywhere.
class Masher {
public:
    // One that stays away now and then stays long enough for a return to bring the app-open advert.
    Masher(Playtest& game, Round& round, bool staysAway = false) : game(game), round(round), staysAway(staysAway) {}

    void Act();
    // Lets go of the screen and mends whatever it broke.
    void Relent();
    // Every service that it has made fail at any time, as what was asked of one then may be answered later.
    const std::set<ServiceFault>& Broken() const { return broken; }

private:
    Vec2 AnyPoint();
    Vec2 AnySlot();
    Vec2 AnyDrop();
    Vec2 AnyControl();
    void Drag();
    void Drum();
    void Minimise();
    void BreakSomething();

    Playtest& game;
    Round& round;
    const bool staysAway;
    std::set<ServiceFault> broken;
};
