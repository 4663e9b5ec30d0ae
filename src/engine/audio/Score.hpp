#pragma once

#include <vector>

struct Voice;

struct Note {
    int step = 0;
    int steps = 1;
    float hertz = 440;
    float strength = 1;
};

// The notes of a voice, repeats included. Throws a `ContentError` for a word that is none.
std::vector<Note> ReadScore(const Voice& voice);
