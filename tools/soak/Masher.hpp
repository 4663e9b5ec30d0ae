#pragma once

#include "soak/Round.hpp"

// A player with no sense and no luck: random taps and drags, pauses, a network that drops and adverts that fail.
class Masher {
public:
    Masher(Playtest& game, Round& round) : game(game), round(round) {}

    void Act();
    // Lets go of the screen and mends whatever it broke.
    void Relent();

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
};
