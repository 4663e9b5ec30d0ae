#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A sound device mixes on a thread of its own, so its pause fades out by the listener's volume, in small steps, and
// pauses the device once the device has played the silence; a resume goes on at once and fades in. The steps run on a
// thread of this fade's, so that the frame loop waits for neither, and a resume that comes before a pause is over
// turns it back where it stands. The listener's volume is only set here, and only ever from 0 to 1.
//
// A device's call may take long. The frames only leave wishes, which that thread reads between its calls and never
// while one is under way, so no wish waits for the device; the last wish is what the device ends in.
class DeviceFade {
public:
    // A device's own clock, which runs as it mixes and may fall behind the wall clock on a busy machine.
    struct Clock {
        // How much it has mixed.
        std::chrono::nanoseconds mixed{};
        // How much of that it has yet to play.
        std::chrono::nanoseconds latency{};
    };

    // What it is given to work the device with, which is called on its own thread.
    struct Device {
        std::function<void(float volume)> setListenerVolume;
        std::function<void(bool paused)> setPaused;
        std::function<Clock()> clock;
        // The device mixes in updates of this length. One under way when the volume is set is mixed at the old one.
        std::chrono::nanoseconds update{};
    };

    explicit DeviceFade(Device device);

    // The listener's volume when faded in. Any float settles: it is taken from 0 to 1, and what is not a number is 0.
    void SetVolume(float volume);
    void SetPaused(bool paused);

private:
    struct Wish {
        bool paused = false;
        float volume = 1;
    };

    void Run(const std::stop_token& stop);
    // Once what is wanted is not what the device is at.
    Wish NextWish(const std::stop_token& stop);
    // One step toward it: a call to the device, with what follows it.
    void Advance(Wish wish, const std::stop_token& stop);
    // Faded out: until the device has played the silence, or has stood still for too long. False on a resume.
    bool AwaitSilence(const std::stop_token& stop);
    bool IsAt(Wish wish) const;
    float ListenerVolume(float volume) const;
    void Hear(float volume);

    Device device;
    std::mutex mutex;
    std::condition_variable_any changed;
    Wish wanted; // under the lock
    // Only the fade's thread knows these.
    int steps; // how far it is faded in
    bool isDevicePaused = false;
    float heard = 1; // the listener's volume as last set, OpenAL's at first
    std::jthread thread;
};
