#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Fields.hpp"

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
ENUM_NAMES(Waveform, Sine, Triangle, Square, Saw, Noise)

enum class FilterKind { None, LowPass, BandPass, HighPass };
ENUM_NAMES(FilterKind, None, LowPass, BandPass, HighPass)

// One oscillator through a filter and an envelope. Times are seconds and frequencies hertz.
struct Tone {
    Waveform wave = Waveform::Sine;
    float gain = 1;
    float delay = 0;
    // A fixed frequency; at 0 it is the note's, times `ratio`.
    float hertz = 0;
    float ratio = 1;
    // The pitch starts at `bend` times the frequency and glides there.
    float bend = 1;
    float bendTime = 0.1f;
    // The depth is in semitones.
    float vibrato = 0;
    float vibratoRate = 5.5f;

    // It rises in `attack`, falls to `sustain` in `decay` and dies away in `release` once the note is over.
    // Without a sustain it rings out its decay, however short the note.
    float attack = 0.003f;
    float decay = 0.2f;
    float sustain = 0;
    float release = 0.08f;

    FilterKind filter = FilterKind::None;
    float cutoff = 2000;
    float resonance = 0.7f;
    // The cutoff starts at `sweep` times its value and glides there.
    float sweep = 1;
    float sweepTime = 0.1f;

    RECORD_FIELDS(Tone, wave, gain, delay, hertz, ratio, bend, bendTime, vibrato, vibratoRate, attack, decay, sustain,
                  release, filter, cutoff, resonance, sweep, sweepTime)
};

// An instrument and what it plays.
struct Voice {
    std::vector<Tone> tones;
    // One word a step: a note ("C4", "F#3", "Bb2"), a chord ("C4+E4+G4"), a hit ("x", softer "o"), a hold ("-") or a
    // rest ("."). The lines follow each other, and "|" is only for the eye.
    std::vector<std::string> notes{"x"};
    // How many times the notes are played.
    int repeat = 1;
    float gain = 1;
    float pan = 0;
    // How much of it goes to the echo.
    float echo = 0;

    RECORD_FIELDS(Voice, tones, notes, repeat, gain, pan, echo)
};

// How to make a sound, be it a click or a piece of music.
struct Recipe {
    float seconds = 0.5f;
    // The length of one step of the notes.
    float step = 0.125f;
    // Whatever rings on past the end wraps round to the start, so that the sound loops without a seam.
    bool seamless = false;
    // The sound is scaled so that this is its loudest sample.
    float peak = 0.8f;
    float echoDelay = 0.12f;
    float echoFeedback = 0.35f;
    std::map<std::string, Voice> voices;

    RECORD_FIELDS(Recipe, seconds, step, seamless, peak, echoDelay, echoFeedback, voices)
};
