#include "engine/audio/DeviceFade.hpp"

#include <algorithm>

#include "engine/audio/Sounds.hpp"

namespace {

constexpr int Steps = 15;
constexpr auto StepTime = std::chrono::duration<float>(Sounds::PauseFadeSeconds / Steps);
// What a device has been given is waited for, up to this, before it is paused.
constexpr std::chrono::nanoseconds MostLatency = std::chrono::milliseconds(50);

} // namespace

DeviceFade::DeviceFade(Device device)
    : device(std::move(device)), steps(Steps), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void DeviceFade::SetVolume(float faded) {
    const std::scoped_lock lock(mutex);
    if (volume == faded) return;
    volume = faded;
    SetListenerVolume();
}

void DeviceFade::SetPaused(bool paused) {
    const std::scoped_lock lock(mutex);
    wantsPause = paused;
    changed.notify_all();
}

void DeviceFade::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        if (Advance(lock, stop)) continue;
        changed.wait(lock, stop, [this] { return wantsPause != isDevicePaused || (!wantsPause && steps < Steps); });
    }
}

bool DeviceFade::Advance(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
    if (!wantsPause && isDevicePaused) {
        device.setPaused(false);
        isDevicePaused = false;
    }
    if (steps != (wantsPause ? 0 : Steps)) {
        steps += wantsPause ? -1 : 1;
        SetListenerVolume();
        changed.wait_for(lock, stop, StepTime, [] { return false; });
        return true;
    }
    if (!wantsPause || isDevicePaused) return false;
    // A resume meanwhile fades in again.
    if (changed.wait_for(lock, stop, std::min(device.latency(), MostLatency), [this] { return !wantsPause; })) {
        return true;
    }
    if (stop.stop_requested()) return false;
    device.setPaused(true);
    isDevicePaused = true;
    return true;
}

void DeviceFade::SetListenerVolume() const {
    device.setListenerVolume(volume * static_cast<float>(steps) / Steps);
}
