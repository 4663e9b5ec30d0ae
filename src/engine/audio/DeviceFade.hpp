#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A sound device mixes on a thread of its own, so its pause fades out by the listener's volume, in small steps, and
// pauses the device once the device has played the silence; a resume goes on at once and fades in. The steps run on a
// thread of this fade's, so that the frame loop waits for neither, and a resume that comes before a pause is over
// turns it back where it stands. The listener's volume is only set here.
class DeviceFade {
public:
    // What it is given to work the device with, which is called on its own thread.
    struct Device {
        std::function<void(float volume)> setListenerVolume;
        std::function<void(bool paused)> setPaused;
        // How long the device takes to play what it was given.
        std::function<std::chrono::nanoseconds()> latency;
    };

    explicit DeviceFade(Device device);

    // The listener's volume when faded in.
    void SetVolume(float volume);
    void SetPaused(bool paused);

private:
    void Run(const std::stop_token& stop);
    // The next step toward what is wanted, with the lock held; false when there is none to take.
    bool Advance(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
    void SetListenerVolume() const;

    Device device;
    std::mutex mutex;
    std::condition_variable_any changed;
    float volume = 1;
    int steps; // how far it is faded in
    bool wantsPause = false;
    bool isDevicePaused = false;
    std::jthread thread;
};
