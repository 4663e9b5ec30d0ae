/*
 * Throws a `ContentError` for a recipe with numbers out of range, unreadable notes or notes that
 * begin too late.
 */
#include "engine/audio/SoundClip.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/Score.hpp"
#include "engine/core/Errors.hpp"

namespace {

// Synthesis divides by the decay, release, resonance and glide times, so none may be 0; a delay or
// an attack may.
bool IsPlayable(const Tone& tone) {
    return tone.delay >= 0 && tone.attack >= 0 && tone.decay > 0 && tone.release > 0 && tone.ratio > 0 &&
           tone.bend > 0 && tone.bendTime > 0 && tone.cutoff > 0 && tone.resonance > 0 && tone.sweep > 0 &&
           tone.sweepTime > 0;
}

} // namespace

void SoundClip::Validate() const {
    if (recipe.seconds <= 0 || recipe.step <= 0 || recipe.echoDelay <= 0) {
        throw ContentError("a sound's seconds, step and echo delay must be above 0");
    }
    for (const auto& [name, voice] : recipe.voices) {
        if (!std::ranges::all_of(voice.tones, IsPlayable)) {
            throw ContentError(fmt::format("the times, factors and cutoffs of \"{}\" must be above 0", name));
        }
        const std::vector<Note> notes = ReadScore(voice);
        // The last note begins latest. In 0.5 s with steps of 0.125 s, step 3 passes and step 4
        // throws.
        if (!notes.empty() && static_cast<float>(notes.back().step) * recipe.step >= recipe.seconds) {
            throw ContentError(fmt::format("\"{}\" has notes after the end of the sound", name));
        }
    }
}
