/*
 * Turns a voice's words into notes on a grid of steps. Every word but "|" takes one step, and the
 * notes come out in step order, which `SoundClip::Validate` relies on. Repeats and lines are
 * joined first, so a hold that opens a line lengthens the notes before it.
 */
#include "engine/audio/Score.hpp"

#include <cmath>
#include <sstream>

#include <fmt/core.h>

#include "engine/audio/Recipe.hpp"
#include "engine/core/Errors.hpp"

namespace {

constexpr float SoftHit = 0.45f;

float HertzOf(const std::string& name) {
    constexpr std::string_view Semitones = "C.D.EF.G.A.B";
    const bool hasSign = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    const bool isNote =
        (name.size() == 2 || hasSign) && name[0] >= 'A' && name[0] <= 'G' && name.back() >= '0' && name.back() <= '8';
    if (!isNote) throw ContentError(fmt::format("\"{}\" is not a note", name));
    const int sign = !hasSign ? 0 : name[1] == '#' ? 1 : -1;
    // Semitones from A4, with A at place 9 of the table: Bb2 gives 11 - 1 - 9 - 24 = -23, about
    // 116.5 Hz.
    const int aboveA4 = static_cast<int>(Semitones.find(name[0])) + sign - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

} // namespace

std::vector<Note> ReadScore(const Voice& voice) {
    std::stringstream words;
    for (int i = 0; i < voice.repeat; ++i) {
        for (const std::string& line : voice.notes) words << line << ' ';
    }

    std::vector<Note> notes;
    std::size_t firstHeld = 0;
    int step = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // Marks where the latest word's notes begin, so that "-" lengthens a whole chord. A rest
        // moves it to the end, and a hold after it lengthens nothing.
        if (word != "-") firstHeld = notes.size();
        if (word == "-") {
            for (std::size_t i = firstHeld; i < notes.size(); ++i) ++notes[i].steps;
        } else if (word == "x" || word == "o") {
            notes.push_back({.step = step, .strength = word == "x" ? 1 : SoftHit});
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                notes.push_back({.step = step, .hertz = HertzOf(name)});
            }
        }
        ++step;
    }
    return notes;
}
