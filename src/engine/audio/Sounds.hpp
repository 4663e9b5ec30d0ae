#pragma once

#include <cstdint>
#include <vector>

class Mixer;

// `Device` falls back to `None` on a machine without sound. `Loopback` mixes into memory, unlimited, for
// `Sounds::TakeMix`; `Recording` does too, after the limiter that the device has, which is what the speakers get.
enum class SoundOutput { None, Device, Loopback, Recording };

// One sound in the mixer.
enum class Channel : std::uint64_t { None };

namespace Sounds {
inline constexpr int SampleRate = 44100;
// A pause fades the mix out before the sound stops, and a resume fades it in, so that neither is heard as a click.
inline constexpr float PauseFadeSeconds = 0.015f;

// With a loopback output: all that was mixed since the last call, left and right interleaved. A pause fades out and is
// then heard as silence, so the mix keeps real time.
std::vector<float> TakeMix();

// For the frame loop: `Step` in a frame of the game, `Rest` in a frame of a pause.
void Open(SoundOutput output);
void Step();
void Rest();
void SetPaused(bool paused);
// Null when nothing can be heard.
Mixer* ActiveMixer();
} // namespace Sounds
