#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

#include "engine/audio/DeviceFade.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/audio/SoundListener.hpp"
#include "engine/audio/SoundSource.hpp"
#include "engine/core/Application.hpp"
#include "engine/scene/Resources.hpp"
#include "support/EngineTest.hpp"
#include "support/Hearing.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t Millisecond = Sounds::SampleRate / 1000 * 2;

// The sound device of these tests is OpenAL Soft's wave-file output, which plays in real time into a file. OpenAL
// reads its configuration once, at its first use, so it is chosen before the tests begin.
const TemporaryFolder deviceFolder;
const std::filesystem::path DeviceFile = [] {
    const std::filesystem::path configuration = deviceFolder.Location() / "alsoft.conf";
    const std::filesystem::path file = deviceFolder.Location() / "device.wav";
    std::ofstream(configuration) << "[general]\ndrivers = wave\nfrequency = 44100\nchannels = stereo\n"
                                 << "sample-type = float32\n[wave]\nfile = " << file.string() << '\n';
    setenv("ALSOFT_CONF", configuration.c_str(), 1);
    return file;
}();

// The samples of the device's file, left and right interleaved.
std::vector<float> ReadDeviceFile() {
    std::ifstream in(DeviceFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::size_t data = bytes.find("data");
    if (data == std::string::npos) return {};
    std::vector<float> samples((bytes.size() - data - 8) / sizeof(float));
    std::memcpy(samples.data(), bytes.data() + data + 8, samples.size() * sizeof(float));
    return samples;
}

class SoundDeviceTest : public EngineTest {
protected:
    // A new device, playing a loop of 440 Hz at half of full scale for half a second.
    void Hum() {
        options.sound = SoundOutput::Device;
        Relaunch();
        ASSERT_NE(Sounds::ActiveMixer(), nullptr);
        WriteContent("Hum.json", R"({ "type": "SoundClip", "recipe": { "seconds": 1, "step": 1, "peak": 0.5,
            "voices": { "hum": { "tones": [{ "sustain": 1 }] } } } })");
        SoundSource& hum = SceneObject::Create("Speaker").Add<SoundSource>();
        hum.clip = Resources::Load<SoundClip>("Hum");
        hum.settings.loop = true;
        hum.Play();
        Play(30);
    }

    // Frames as the device plays them, a sixtieth of a second apart.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        }
    }

    // The real seconds of the next frame, in which the application pauses or resumes.
    float PauseTakes(bool paused) {
        Application::SetPaused(PauseCause::Overlay, paused);
        const Clock::time_point start = Clock::now();
        Step();
        return std::chrono::duration<float>(Clock::now() - start).count();
    }
};

TEST_F(SoundDeviceTest, APauseFadesTheDeviceWithoutHoldingUpTheFrames) {
    Hum();
    std::vector<float> pauses, resumes;
    for (int round = 0; round < 5; ++round) {
        pauses.push_back(PauseTakes(true));
        Play(8);
        resumes.push_back(PauseTakes(false));
        Play(8);
    }
    // The quickest of five, so that a busy machine cannot fail it.
    EXPECT_LT(std::ranges::min(pauses), Sounds::PauseFadeSeconds);
    EXPECT_LT(std::ranges::min(resumes), Sounds::PauseFadeSeconds);

    // A device whose file ends in a pause, as OpenAL Soft's wave output writes a resumed device over the file's head.
    Hum();
    PauseTakes(true);
    PauseTakes(false); // before the fade is over, which turns back, and the device plays on
    Play(10);
    PauseTakes(true);
    Play(20);
    options.sound = SoundOutput::None;
    Relaunch();
    const std::vector<float> heard = ReadDeviceFile();
    ASSERT_GT(heard.size(), 650 * Millisecond);
    const std::span<const float> all(heard);
    const float playing = LargestStep(all.first(300 * Millisecond));
    EXPECT_NEAR(PeakOf(all.first(300 * Millisecond)), 0.5f, 0.01f);
    EXPECT_LT(LargestStep(all), playing * 1.1f) << "no cut";
    EXPECT_EQ(PeakOf(all.last(5 * Millisecond)), 0) << "faded out before the device paused";
    const auto loud = std::ranges::find_if(all.rbegin(), all.rend(), [](float sample) { return sample > 0.45f; });
    const auto silent = std::ranges::find_if(all.rbegin(), all.rend(), [](float sample) { return sample != 0; });
    EXPECT_GE(loud - silent, static_cast<std::ptrdiff_t>(10 * Millisecond)) << "the fade lasts";
}

// A device whose every call takes 100 ms, as a driver that stalls might, and whose clock keeps real time. It keeps
// what it was last set to, which call is under way, and whether two calls ever overlapped. A call can be held once
// begun, so that wishes are sure to come while it is under way, however late the test's thread is woken.
class SlowDevice {
public:
    enum class Call { None, Volume, Pause, Resume, Clock };
    static constexpr auto CallTime = std::chrono::milliseconds(100);

    DeviceFade::Device Functions() {
        return {
            .setListenerVolume = [this](float to) { Take(Call::Volume, [&] { volume = to; }); },
            .setPaused = [this](bool to) { Take(to ? Call::Pause : Call::Resume, [&] { paused = to; }); },
            .clock =
                [this] {
                    Take(Call::Clock, [] {});
                    return DeviceFade::Clock{.mixed = Clock::now() - begun, .latency = std::chrono::milliseconds(20)};
                },
            .update = std::chrono::milliseconds(10),
        };
    }

    // The next call of that kind, once begun, waits for `Release`.
    void Hold(Call call) {
        const std::scoped_lock lock(holdMutex);
        toHold = call;
    }

    bool AwaitHeld() {
        std::unique_lock lock(holdMutex);
        return holdChanged.wait_for(lock, std::chrono::seconds(30), [this] { return isHolding; });
    }

    void Release() {
        {
            const std::scoped_lock lock(holdMutex);
            isHolding = false;
        }
        holdChanged.notify_all();
    }

    std::atomic<Call> underWay = Call::None;
    std::atomic<int> calls = 0;
    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
    std::atomic<bool> overlapped = false;

private:
    template <class Effect>
    void Take(Call call, Effect effect) {
        if (underWay.exchange(call) != Call::None) overlapped = true;
        {
            std::unique_lock lock(holdMutex);
            if (call == toHold) {
                toHold = Call::None;
                isHolding = true;
                holdChanged.notify_all();
                holdChanged.wait(lock, [this] { return !isHolding; });
            }
        }
        std::this_thread::sleep_for(CallTime);
        effect();
        ++calls;
        underWay = Call::None;
    }

    const Clock::time_point begun = Clock::now();
    std::mutex holdMutex;
    std::condition_variable holdChanged;
    Call toHold = Call::None;
    bool isHolding = false;
};

bool Within(Clock::duration limit, const std::function<bool()>& done) {
    for (const Clock::time_point end = Clock::now() + limit; Clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

// The device comes to that state and stays in it, with no call under way: a fade at 100 ms a step takes about 2 s,
// and a device that never comes to it fails however long it is given.
testing::AssertionResult EndsAt(SlowDevice& device, bool paused, float volume) {
    const auto isAt = [&] {
        return device.underWay == SlowDevice::Call::None && device.paused == paused && device.volume == volume;
    };
    const bool came = Within(std::chrono::seconds(30), isAt);
    const int calls = device.calls;
    std::this_thread::sleep_for(3 * SlowDevice::CallTime);
    if (came && isAt() && device.calls == calls) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the device is " << (device.paused ? "paused" : "playing") << " at "
                                       << device.volume << (came ? " after it came to the state, and moves on" : "")
                                       << ", where the last wish was " << (paused ? "paused" : "playing") << " at "
                                       << volume;
}

TEST(DeviceFadeTest, NoWishOfTheFramesWaitsForASlowDeviceAndTheLastOneWins) {
    using enum SlowDevice::Call;
    SlowDevice device;
    DeviceFade fade(device.Functions());
    Clock::duration slowest{};
    const auto wish = [&](const std::function<void()>& call) {
        const Clock::time_point start = Clock::now();
        call();
        slowest = std::max(slowest, Clock::now() - start);
    };
    const auto pause = [&](bool paused) { wish([&] { fade.SetPaused(paused); }); };
    const auto setVolume = [&](float volume) { wish([&] { fade.SetVolume(volume); }); };

    device.Hold(Pause);
    pause(true);
    ASSERT_TRUE(device.AwaitHeld());
    setVolume(0.5f);
    pause(false);
    device.Release();
    EXPECT_TRUE(EndsAt(device, false, 0.5f)) << "a resume while the device pauses";

    pause(true);
    ASSERT_TRUE(EndsAt(device, true, 0));
    device.Hold(Resume);
    pause(false);
    ASSERT_TRUE(device.AwaitHeld());
    pause(true);
    device.Release();
    EXPECT_TRUE(EndsAt(device, true, 0)) << "a pause while the device resumes";

    // Wishes a frame apart, or at any point of a fade or of a call.
    std::mt19937 random(25);
    constexpr int GapsInMilliseconds[]{0, 0, 1, 17, 17, 60, 130, 250};
    float volume = 0.5f;
    for (const bool endsPaused : {false, true}) {
        for (int i = 0; i < 16; ++i) {
            if (random() % 3 == 0) {
                volume = static_cast<float>(random() % 11) / 10;
                setVolume(volume);
            } else {
                pause(random() % 2 == 0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(GapsInMilliseconds[random() % 8]));
        }
        pause(endsPaused);
        EXPECT_TRUE(EndsAt(device, endsPaused, endsPaused ? 0 : volume));
    }
    // A wish that waited for the device would take a whole call.
    EXPECT_LT(slowest, SlowDevice::CallTime / 2) << "against the device's 100 ms a call";
    EXPECT_FALSE(device.overlapped);
}

// A device that answers at once and counts its calls. Its clock keeps real time, or stands still at 0.
class QuickDevice {
public:
    DeviceFade::Device Functions() {
        return {
            .setListenerVolume =
                [this](float to) {
                    ++calls;
                    if (!(to >= 0 && to <= 1)) outOfRange = true;
                    volume = to;
                },
            .setPaused =
                [this](bool to) {
                    ++calls;
                    paused = to;
                },
            .clock =
                [this] {
                    ++clockReads;
                    return DeviceFade::Clock{.mixed = clockRuns ? Clock::now() - begun : Clock::duration{}};
                },
            .update = std::chrono::milliseconds(1),
        };
    }

    std::atomic<int> calls = 0;
    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
    std::atomic<bool> outOfRange = false;
    std::atomic<bool> clockRuns = true;
    std::atomic<int> clockReads = 0;

private:
    const Clock::time_point begun = Clock::now();
};

TEST(DeviceFadeTest, AnyVolumeSettlesAndTheListenerIsGivenOnlyZeroToOne) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const struct {
        float volume;
        float heard;
    } cases[]{{NAN, 0}, {Infinity, 1}, {-Infinity, 0}, {-1, 0}, {2, 1}};
    for (const auto& [volume, heard] : cases) {
        SCOPED_TRACE(testing::Message() << "a volume of " << volume);
        QuickDevice device;
        DeviceFade fade(device.Functions());
        fade.SetVolume(0.5f);
        fade.SetVolume(volume);
        ASSERT_TRUE(Within(std::chrono::seconds(30), [&] { return device.volume == heard; }));
        fade.SetPaused(true);
        ASSERT_TRUE(Within(std::chrono::seconds(30), [&] { return device.paused.load(); }));
        fade.SetPaused(false);
        ASSERT_TRUE(Within(std::chrono::seconds(30), [&] { return !device.paused && device.volume == heard; }));
        // A fade that never settles calls the device millions of times a second.
        const int settled = device.calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(device.calls, settled);
        EXPECT_LE(settled, 40) << "two fades of 15 steps, a pause and a resume";
        EXPECT_FALSE(device.outOfRange);

        // What the frames hand the fade, whatever a preference read back.
        SoundListener::SetVolume(volume);
        EXPECT_EQ(SoundListener::Volume(), heard);
        SoundListener::SetVolume(1);
    }
}

TEST(DeviceFadeTest, APauseWaitsForTheDeviceToPlayTheSilenceButNotForEver) {
    QuickDevice device;
    device.clockRuns = false;
    DeviceFade fade(device.Functions());
    fade.SetPaused(true);
    // It reads the clock once an update, a millisecond here, and pauses a device that stands still only after a second.
    ASSERT_TRUE(Within(std::chrono::seconds(30), [&] { return device.clockReads >= 10; }));
    EXPECT_EQ(device.volume, 0);
    EXPECT_FALSE(device.paused) << "before the device has played the silence";
    device.clockRuns = true;
    EXPECT_TRUE(Within(std::chrono::seconds(30), [&] { return device.paused.load(); }));

    QuickDevice stuck;
    stuck.clockRuns = false;
    DeviceFade stuckFade(stuck.Functions());
    stuckFade.SetPaused(true);
    EXPECT_TRUE(Within(std::chrono::seconds(30), [&] { return stuck.paused.load(); }))
        << "a device whose clock stands still";
}

} // namespace
