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

void DeviceFade::SetVolume(float volume) {
    {
        const std::scoped_lock lock(mutex);
        if (wanted.volume == volume) return;
        wanted.volume = volume;
    }
    changed.notify_all();
}

void DeviceFade::SetPaused(bool paused) {
    {
        const std::scoped_lock lock(mutex);
        wanted.paused = paused;
    }
    changed.notify_all();
}

void DeviceFade::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const Wish wish = NextWish(stop);
        if (!stop.stop_requested()) Advance(wish, stop);
    }
}

DeviceFade::Wish DeviceFade::NextWish(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    changed.wait(lock, stop, [this] { return !IsAt(wanted); });
    return wanted;
}

// Each step ends by reading the wish again, so that one that came during a call turns the fade from there.
void DeviceFade::Advance(Wish wish, const std::stop_token& stop) {
    if (!wish.paused && isDevicePaused) {
        device.setPaused(false);
        isDevicePaused = false;
        return;
    }
    const int faded = wish.paused ? 0 : Steps;
    if (steps != faded) {
        steps += steps < faded ? 1 : -1;
        Hear(wish.volume);
        std::this_thread::sleep_for(StepTime);
        return;
    }
    if (!wish.paused) return Hear(wish.volume);
    // Faded out. A resume meanwhile fades in again.
    const std::chrono::nanoseconds latency = std::min(device.latency(), MostLatency);
    {
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, stop, latency, [this] { return !wanted.paused; })) return;
    }
    if (stop.stop_requested()) return;
    device.setPaused(true);
    isDevicePaused = true;
}

bool DeviceFade::IsAt(Wish wish) const {
    if (wish.paused) return isDevicePaused;
    return !isDevicePaused && steps == Steps && heard == ListenerVolume(wish.volume);
}

// Faded in, exactly the volume asked for.
float DeviceFade::ListenerVolume(float volume) const {
    return volume * (static_cast<float>(steps) / Steps);
}

void DeviceFade::Hear(float volume) {
    const float listener = ListenerVolume(volume);
    if (heard == listener) return;
    device.setListenerVolume(listener);
    heard = listener;
}
