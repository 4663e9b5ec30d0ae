#include "engine/audio/DeviceFade.hpp"

#include <algorithm>

#include "engine/audio/Sounds.hpp"
#include "engine/core/Math.hpp"

namespace {

constexpr int Steps = 15;
constexpr auto StepTime = std::chrono::duration<float>(Sounds::PauseFadeSeconds / Steps);
// A device whose clock stands still, or runs far behind, is paused after this all the same.
constexpr auto MostSilenceWait = std::chrono::seconds(1);

} // namespace

DeviceFade::DeviceFade(Device device)
    : device(std::move(device)), steps(Steps), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void DeviceFade::SetVolume(float volume) {
    {
        const std::scoped_lock lock(mutex);
        const float sound = Clamp01(volume);
        if (wanted.volume == sound) return;
        wanted.volume = sound;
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
    if (!AwaitSilence(stop)) return;
    device.setPaused(true);
    isDevicePaused = true;
}

// The device's clock tells what it has played, which on a busy machine is less than the wall clock says. Read once the
// volume is 0, what it has mixed is followed by an update that may have begun at the old volume, or glide from it, and
// then by silence.
bool DeviceFade::AwaitSilence(const std::stop_token& stop) {
    const std::chrono::nanoseconds silentFrom = device.clock().mixed + 2 * device.update;
    const std::chrono::nanoseconds poll =
        std::max(device.update, std::chrono::nanoseconds(std::chrono::milliseconds(1)));
    const auto end = std::chrono::steady_clock::now() + MostSilenceWait;
    while (true) {
        {
            std::unique_lock lock(mutex);
            if (changed.wait_for(lock, stop, poll, [this] { return !wanted.paused; })) return false;
        }
        if (stop.stop_requested()) return false;
        const Clock clock = device.clock();
        if (clock.mixed - clock.latency >= silentFrom || std::chrono::steady_clock::now() >= end) return true;
    }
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
