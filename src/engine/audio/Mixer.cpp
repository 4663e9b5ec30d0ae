#include "engine/audio/Mixer.hpp"

#include <future>
#include <map>
#include <optional>
#include <set>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/DeviceFade.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/audio/Synthesizer.hpp"
#include "engine/core/Worker.hpp"

namespace {

// Longer clips are made on a thread of their own, so that no effect waits behind a piece of music.
constexpr float LongClipSeconds = 5;
// A stereo clip is played by two virtual speakers, this many radians to either side.
constexpr float SpeakerAngle = Pi / 6;
// Sounds that begin this close together are one event to the ear, a volley.
constexpr float VolleySeconds = 0.1f;
// Copies of one clip in a volley are in phase and would add up to a bang, so each is heard at half the one before:
// however many, together they are never twice as loud as one. A volley of more than three clips is heard at the root of
// three over their number, so that it does not grow louder with every kind of tower on the board. Those that begin in
// one step share alike, whichever came first. A loop outlasts its volley and is heard in full.
constexpr float FullVolley = 3;
// Twelve towers fire in one step. Begun on one sample, their onsets would add up to peaks far above how loud they
// sound together; two at a time, a frame apart, they still sound as one volley.
constexpr int BeginningsPerStep = 2;
constexpr int PauseFadeFrames = static_cast<int>(Sounds::PauseFadeSeconds * Sounds::SampleRate);

struct Buffer {
    std::future<std::vector<float>> samples;
    ALuint name = 0;

    bool IsReady() {
        if (samples.valid() && samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            const std::vector<float> made = samples.get();
            alGenBuffers(1, &name);
            alBufferData(name, AL_FORMAT_STEREO_FLOAT32, made.data(), static_cast<ALsizei>(made.size() * sizeof(float)),
                         Sounds::SampleRate);
        }
        return name != 0;
    }
};

struct Sounding {
    ALuint source = 0;
    Buffer* buffer = nullptr;
    int priority = 0;
    float age = 0;
    // Of its volley, as a copy of its clip and as one of several clips.
    float copyShare = 1;
    float clipsShare = 1;
    bool paused = false;
};

float Attenuation(const SoundSettings& settings, float distance) {
    if (distance <= settings.minDistance) return 1;
    if (settings.rolloff == Rolloff::Logarithmic) {
        return Clamp01(settings.minDistance / std::min(distance, settings.maxDistance));
    }
    if (distance >= settings.maxDistance) return 0;
    return (settings.maxDistance - distance) / (settings.maxDistance - settings.minDistance);
}

// A machine without sound is no error, but the drivers that are tried fill standard error with complaints about it.
ALCdevice* OpenDeviceQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

// The length of the device's update. It tells how many it mixes a second, rounded down, so this is never too short.
std::chrono::nanoseconds UpdateOf(ALCdevice* device) {
    ALCint refresh = 0;
    alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(refresh, 1);
}

DeviceFade::Device FadedDevice(ALCdevice* device) {
    return {
        .setListenerVolume = [](float volume) { alListenerf(AL_GAIN, volume); },
        .setPaused = [device](bool paused) { paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); },
        .clock =
            [device] {
                ALCint64SOFT clock[2]{};
                alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, clock);
                return DeviceFade::Clock{std::chrono::nanoseconds(clock[0]), std::chrono::nanoseconds(clock[1])};
            },
        .update = UpdateOf(device),
    };
}

} // namespace

struct Mixer::State {
    ~State() {
        deviceFade.reset();
        for (const auto& [channel, sound] : channels) alDeleteSources(1, &sound.source);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    Buffer& BufferOf(const SoundClip& clip) {
        const auto [entry, isNew] = buffers.try_emplace(&clip);
        if (isNew) {
            auto task = std::make_shared<std::packaged_task<std::vector<float>()>>(
                [recipe = clip.recipe] { return Synthesize(recipe); });
            entry->second.samples = task->get_future();
            (clip.Length() > LongClipSeconds ? musicWorker : effectWorker).Post([task] { (*task)(); });
        }
        return entry->second;
    }

    // False once the sound is over. A sound that has yet to begin takes one of `beginnings`, or waits for a later step.
    static bool Drive(const Sounding& sound, int& beginnings) {
        ALint status = 0;
        alGetSourcei(sound.source, AL_SOURCE_STATE, &status);
        if (status == AL_STOPPED) return false;
        if (sound.paused) {
            alSourcePause(sound.source);
        } else if (status == AL_PAUSED || (status == AL_INITIAL && beginnings > 0 && sound.buffer->IsReady())) {
            if (status == AL_INITIAL) {
                --beginnings;
                alSourcei(sound.source, AL_BUFFER, static_cast<ALint>(sound.buffer->name));
            }
            alSourcePlay(sound.source);
        }
        return true;
    }

    // A loopback output fades in software, sample by sample, over the frames it renders; once a pause has faded out,
    // it renders nothing, so its sources stand still until the game resumes.
    void Render(float seconds) {
        framesOwed += static_cast<double>(seconds) * Sounds::SampleRate;
        const auto frames = static_cast<std::size_t>(framesOwed);
        framesOwed -= static_cast<double>(frames);
        const std::size_t begin = mix.size();
        mix.resize(begin + frames * 2);
        const std::size_t heard = isPaused ? std::min<std::size_t>(frames, fadeFrames) : frames;
        if (heard == 0) return;
        alcRenderSamplesSOFT(device, &mix[begin], static_cast<ALCsizei>(heard));
        const int toward = isPaused ? -1 : 1;
        for (std::size_t i = 0; i < heard && (isPaused || fadeFrames < PauseFadeFrames); ++i) {
            fadeFrames += toward;
            const float level = static_cast<float>(fadeFrames) / PauseFadeFrames;
            mix[begin + 2 * i] *= level;
            mix[begin + 2 * i + 1] *= level;
        }
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
    // A device's; a loopback output fades as it renders.
    std::optional<DeviceFade> deviceFade;
    std::map<const SoundClip*, Buffer> buffers;
    // Oldest first.
    std::map<Channel, Sounding> channels;
    std::uint64_t started = 0;
    std::vector<float> mix;
    double framesOwed = 0;
    bool isPaused = false;
    // How far a loopback output is faded in, from 0 to `PauseFadeFrames`.
    int fadeFrames = PauseFadeFrames;
    Worker effectWorker;
    Worker musicWorker;
};

std::unique_ptr<Mixer> Mixer::Open(SoundOutput output) {
    if (output == SoundOutput::None) return nullptr;
    static constexpr ALCint ForDevice[]{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    const ALCint isLimited = output == SoundOutput::Loopback ? ALC_FALSE : ALC_TRUE;
    const ALCint forLoopback[]{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Sounds::SampleRate,
                               ALC_OUTPUT_LIMITER_SOFT,  isLimited,       0};
    auto state = std::make_unique<State>();
    state->isLoopback = output != SoundOutput::Device;
    state->device = state->isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly();
    if (!state->device) return nullptr;
    state->context = alcCreateContext(state->device, state->isLoopback ? forLoopback : ForDevice);
    if (!state->context || !alcMakeContextCurrent(state->context)) return nullptr;
    if (!state->isLoopback) state->deviceFade.emplace(FadedDevice(state->device));
    return std::unique_ptr<Mixer>(new Mixer(std::move(state)));
}

Mixer::Mixer(std::unique_ptr<State> state) : state(std::move(state)) {}

Mixer::~Mixer() = default;

Channel Mixer::Start(const SoundClip& clip, int priority) {
    if (state->channels.size() >= MaxChannels) {
        const auto least =
            std::ranges::max_element(state->channels, {}, [](const auto& entry) { return entry.second.priority; });
        if (least->second.priority < priority) return Channel::None;
        Stop(least->first);
    }
    Sounding sound{.buffer = &state->BufferOf(clip), .priority = priority};
    std::set<const Buffer*> clips{sound.buffer};
    int copies = 0;
    for (const auto& [channel, other] : state->channels) {
        if (other.age >= VolleySeconds) continue;
        clips.insert(other.buffer);
        if (other.buffer == sound.buffer) ++copies;
    }
    sound.copyShare = std::exp2(-static_cast<float>(copies));
    sound.clipsShare = std::min(1.f, std::sqrt(FullVolley / static_cast<float>(clips.size())));
    for (auto& [channel, other] : state->channels) {
        if (other.age == 0) other.clipsShare = sound.clipsShare;
    }
    alGenSources(1, &sound.source);
    return state->channels.emplace(Channel{++state->started}, sound).first->first;
}

void Mixer::Adjust(Channel channel, const SoundSettings& settings, Vec3 offset, bool paused) {
    const auto found = state->channels.find(channel);
    if (found == state->channels.end()) return;
    Sounding& sound = found->second;
    sound.paused = paused || settings.pitch <= 0;

    const float nearness = Lerp(1.f, Attenuation(settings, Length(offset)), settings.spatialBlend);
    const float side = Normalized(offset).x * (1 - settings.spread / 180);
    const float pan = std::clamp(Lerp(settings.pan, side, settings.spatialBlend), -1.f, 1.f);
    // Panning swings both speakers to one side. Angles count to the left.
    const float angles[]{SpeakerAngle * (1 - 2 * std::max(pan, 0.f)), -SpeakerAngle * (1 + 2 * std::min(pan, 0.f))};
    alSourcefv(sound.source, AL_STEREO_ANGLES, angles);
    const float share = settings.loop ? 1 : sound.copyShare * sound.clipsShare;
    alSourcef(sound.source, AL_GAIN, settings.mute ? 0 : Clamp01(settings.volume) * nearness * share);
    alSourcei(sound.source, AL_LOOPING, settings.loop);
    if (!sound.paused) alSourcef(sound.source, AL_PITCH, settings.pitch);
}

void Mixer::Stop(Channel channel) {
    if (const auto stopped = state->channels.extract(channel)) alDeleteSources(1, &stopped.mapped().source);
}

void Mixer::Step(float seconds, float volume) {
    if (state->deviceFade) {
        state->deviceFade->SetVolume(volume);
    } else {
        alListenerf(AL_GAIN, Clamp01(volume));
    }
    int beginnings = BeginningsPerStep;
    for (auto next = state->channels.begin(); next != state->channels.end();) {
        auto& [channel, sound] = *next++;
        sound.age += seconds;
        if (!State::Drive(sound, beginnings)) Stop(channel);
    }
    if (state->isLoopback) state->Render(seconds);
}

void Mixer::Rest(float seconds) {
    if (state->isLoopback) state->Render(seconds);
}

void Mixer::SetPaused(bool paused) {
    if (state->isPaused == paused) return;
    state->isPaused = paused;
    if (state->deviceFade) state->deviceFade->SetPaused(paused);
}

std::vector<float> Mixer::TakeMix() {
    return std::exchange(state->mix, {});
}
