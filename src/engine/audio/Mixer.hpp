#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundSettings.hpp"
#include "engine/audio/Sounds.hpp"
#include "engine/core/Math.hpp"

class SoundClip;

// The way to the speakers. It only makes sounds heard: when they end, as the game sees it, is up to their sources.
class Mixer {
public:
    static constexpr int MaxChannels = 64;

    // Null when that output is not to be had.
    static std::unique_ptr<Mixer> Open(SoundOutput output);
    ~Mixer();

    // The sound begins at the first `Step` at which its clip has been synthesised and few others begin. With every
    // channel taken, the oldest of the least important sounds gives way, unless this one matters less still.
    Channel Start(const SoundClip& clip, int priority);
    // These ignore a channel whose sound is over. `offset` is the source's position as the listener sees it.
    void Adjust(Channel channel, const SoundSettings& settings, Vec3 offset, bool paused);
    void Stop(Channel channel);

    void Step(float seconds, float volume);
    // In a pause, in place of `Step`.
    void Rest(float seconds);
    // The mix fades out over 15 ms before the sound stops, and in over 15 ms as it goes on: a device's in real time
    // from this call, which returns at once, a loopback output's over the first frames that `Rest` or `Step` render.
    void SetPaused(bool paused);
    std::vector<float> TakeMix();

private:
    struct State;

    explicit Mixer(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};
