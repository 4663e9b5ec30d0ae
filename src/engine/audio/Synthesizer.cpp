#include "engine/audio/Synthesizer.hpp"

#include <map>
#include <utility>

#include "engine/audio/Recipe.hpp"
#include "engine/audio/Score.hpp"
#include "engine/audio/Sounds.hpp"
#include "engine/core/Random.hpp"

namespace {

using Mono = std::vector<float>;
using Stereo = std::vector<Vec2>;

constexpr float Rate = Sounds::SampleRate;
// Pitch and cutoff move this many frames at a time, which spares most of the exponentials.
constexpr std::size_t ControlFrames = 16;
// A decay or a release has fallen to e^-Settled when its time is up.
constexpr float Settled = 5;
constexpr float RingOutSeconds = 3;
constexpr float FadeOutSeconds = 0.01f;

std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * Rate));
}

// From `start` to 1, evenly to the ear at first and then settling.
float Glide(float start, float seconds, float time) {
    return start == 1 ? 1 : std::pow(start, std::exp(-3 * time / seconds));
}

class Oscillator {
public:
    explicit Oscillator(Waveform wave) : wave(wave) {}

    float Next(float turns) {
        phase += turns;
        phase -= std::floor(phase);
        switch (wave) {
            case Waveform::Sine: return std::sin(2 * Pi * phase);
            case Waveform::Triangle:
                return 1 - 4 * std::abs(phase - 0.5f) +
                       8 * turns * (Corner(phase, turns) - Corner(phase < 0.5f ? phase + 0.5f : phase - 0.5f, turns));
            case Waveform::Saw: return Saw(phase, turns);
            case Waveform::Square: return Saw(phase, turns) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, turns);
            case Waveform::Noise: break;
        }
        return noise.Range(-1.f, 1.f);
    }

private:
    // The jump is rounded over one frame on either side, or it would alias.
    static float Saw(float phase, float turns) {
        const float after = std::max(1 - phase / turns, 0.f);
        const float before = std::max(1 - (1 - phase) / turns, 0.f);
        return 2 * phase - 1 + after * after - before * before;
    }

    // A bend in the line is rounded likewise, by the integral of the jump's rounding: this is for a slope that grows by
    // one a frame.
    static float Corner(float phase, float turns) {
        const float after = std::max(1 - phase / turns, 0.f);
        const float before = std::max(1 - (1 - phase) / turns, 0.f);
        return (after * after * after + before * before * before) / 6;
    }

    Waveform wave;
    float phase = 0;
    RandomStream noise;
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    Filter(FilterKind kind, float resonance) : kind(kind), damping(1 / resonance) {}

    void Tune(float cutoff) {
        gain = std::tan(Pi * std::min(cutoff / Rate, 0.45f));
        scale = 1 / (1 + gain * (gain + damping));
    }

    float Next(float input) {
        if (kind == FilterKind::None) return input;
        const float band = (bandState + gain * (input - lowState)) * scale;
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return kind == FilterKind::LowPass ? low : kind == FilterKind::BandPass ? band : input - damping * band - low;
    }

private:
    FilterKind kind;
    float damping;
    float gain = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

void AddTone(const Tone& tone, float noteHertz, float heldSeconds, Mono& out) {
    const bool sustains = tone.sustain > 0;
    const std::size_t start = Frames(tone.delay);
    const std::size_t attack = Frames(tone.attack) + 1;
    const std::size_t held = sustains ? Frames(heldSeconds) : attack + Frames(tone.decay);
    const std::size_t length = held + Frames(tone.release);
    out.resize(std::max(out.size(), start + length));

    const float hertz = tone.hertz > 0 ? tone.hertz : noteHertz * tone.ratio;
    const float decayKeeps = std::exp(-Settled / (tone.decay * Rate));
    const float releaseKeeps = std::exp(-Settled / (tone.release * Rate));
    Oscillator oscillator(tone.wave);
    Filter filter(tone.filter, tone.resonance);
    float turns = 0;
    float level = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (i % ControlFrames == 0) {
            const float time = static_cast<float>(i) / Rate;
            const float wobble = std::exp2(tone.vibrato / 12 * std::sin(2 * Pi * tone.vibratoRate * time));
            turns = hertz * wobble * Glide(tone.bend, tone.bendTime, time) / Rate;
            if (tone.filter != FilterKind::None) filter.Tune(tone.cutoff * Glide(tone.sweep, tone.sweepTime, time));
        }
        if (i >= held) {
            level *= releaseKeeps;
        } else if (i < attack) {
            level += 1 / static_cast<float>(attack);
        } else {
            level = tone.sustain + (level - tone.sustain) * decayKeeps;
        }
        out[start + i] += filter.Next(oscillator.Next(turns)) * level * tone.gain;
    }
}

void AddVoice(const Voice& voice, float stepSeconds, Stereo& mix, Stereo& toEcho) {
    const float angle = (voice.pan + 1) * Pi / 4;
    const Vec2 sides{std::cos(angle), std::sin(angle)};
    // A tune has few different notes, so each is made once.
    std::map<std::pair<float, int>, Mono> made;
    for (const Note& note : ReadScore(voice)) {
        Mono& samples = made[{note.hertz, note.steps}];
        if (samples.empty()) {
            for (const Tone& tone : voice.tones) {
                AddTone(tone, note.hertz, static_cast<float>(note.steps) * stepSeconds, samples);
            }
        }
        const std::size_t start = Frames(static_cast<float>(note.step) * stepSeconds);
        for (std::size_t i = 0; i < samples.size() && start + i < mix.size(); ++i) {
            const Vec2 sample = sides * (samples[i] * note.strength * voice.gain);
            mix[start + i] += sample;
            toEcho[start + i] += sample * voice.echo;
        }
    }
}

// The first repeat comes from where its voice stands, and each after it is duller than the last and comes from the
// other side. So a voice in the middle echoes from the middle.
void AddEcho(const Recipe& recipe, const Stereo& toEcho, Stereo& mix) {
    constexpr float Brightness = 0.4f;
    constexpr float Inaudible = 1e-12f; // keeps a dying echo out of the slow, denormal numbers
    Stereo line(Frames(recipe.echoDelay) + 1);
    Vec2 dulled;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        Vec2& delayed = line[i % line.size()];
        dulled += (delayed - dulled) * Brightness;
        mix[i] += dulled;
        delayed = Vec2(dulled.y, dulled.x) * recipe.echoFeedback + toEcho[i] + Inaudible;
    }
}

} // namespace

std::vector<float> Synthesize(const Recipe& recipe) {
    const std::size_t frames = std::max<std::size_t>(Frames(recipe.seconds), 1);
    Stereo mix(frames + (recipe.seamless ? Frames(RingOutSeconds) : 0));
    Stereo toEcho(mix.size());
    for (const auto& [name, voice] : recipe.voices) AddVoice(voice, recipe.step, mix, toEcho);
    AddEcho(recipe, toEcho, mix);

    for (std::size_t i = frames; i < mix.size(); ++i) mix[i % frames] += mix[i];
    mix.resize(frames);
    const std::size_t fade = recipe.seamless ? 0 : std::min(Frames(FadeOutSeconds), frames);
    for (std::size_t i = 0; i < fade; ++i) mix[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);

    float loudest = 1e-6f;
    for (const Vec2& frame : mix) loudest = std::max({loudest, std::abs(frame.x), std::abs(frame.y)});
    std::vector<float> samples;
    samples.reserve(frames * 2);
    for (const Vec2& frame : mix) {
        samples.push_back(frame.x * recipe.peak / loudest);
        samples.push_back(frame.y * recipe.peak / loudest);
    }
    return samples;
}
