/*
 * Owns the process's one mixer and passes the frame loop's calls to it; without one, sources still
 * keep time and the rest does nothing.
 */
#include "engine/audio/Sounds.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundListener.hpp"
#include "engine/audio/SoundSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Sounds {
namespace {

auto& mixer = ProcessWide<std::unique_ptr<Mixer>>();

} // namespace

void Open(SoundOutput output) {
    // The old mixer must go first: its destructor clears the current OpenAL context, which would
    // otherwise be the new one's.
    mixer.reset();
    mixer = Mixer::Open(output);
    if (!mixer && output != SoundOutput::None) LogInfo("No sound device; playing silently");
}

void Step() {
    // Sources go first, so that a new sound has its gain and pitch before the mixer begins it.
    SoundSource::StepAll(Time::RealDelta());
    if (mixer) mixer->Step(Time::RealDelta(), SoundListener::Volume());
}

void Rest() {
    if (mixer) mixer->Rest(Time::RealDelta());
}

void SetPaused(bool paused) {
    if (mixer) mixer->SetPaused(paused);
}

Mixer* ActiveMixer() {
    return mixer.get();
}

std::vector<float> TakeMix() {
    return mixer ? mixer->TakeMix() : std::vector<float>();
}

} // namespace Sounds
