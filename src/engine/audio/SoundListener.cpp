/*
 * Keeps the enabled listeners in the order they were enabled, so that when the current one is
 * disabled the one before it takes over, and holds one volume, from 0 to 1, for the process.
 */
#include "engine/audio/SoundListener.hpp"

#include "engine/core/Math.hpp"
#include "engine/core/ProcessWide.hpp"

namespace {

auto& listeners = ProcessWide<std::vector<SoundListener*>>();
float& overallVolume = ProcessWide(1.f);

} // namespace

float SoundListener::Volume() {
    return overallVolume;
}

void SoundListener::SetVolume(float volume) {
    overallVolume = Clamp01(volume);
}

SoundListener* SoundListener::Current() {
    return listeners.empty() ? nullptr : listeners.back();
}

void SoundListener::OnEnabled() {
    listeners.push_back(this);
}

void SoundListener::OnDisabled() {
    std::erase(listeners, this);
}
