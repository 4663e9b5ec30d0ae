#pragma once

#include <cstdint>
#include <vector>

class Mixer;

// `Device` falls back to `None` on a machine without sound. `Loopback` mixes into memory, for `Sounds::TakeMix`.
enum class SoundOutput { None, Device, Loopback };

// One sound in the mixer.
enum class Channel : std::uint64_t { None };

namespace Sounds {
inline constexpr int SampleRate = 44100;

// With the loopback output: all that was mixed since the last call, left and right interleaved and not limited.
std::vector<float> TakeMix();

// For the frame loop.
void Open(SoundOutput output);
void Step();
void SetPaused(bool paused);
// Null when nothing can be heard.
Mixer* ActiveMixer();
} // namespace Sounds
