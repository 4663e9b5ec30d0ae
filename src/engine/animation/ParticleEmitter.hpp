#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/ParticleStyle.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/ParticleRenderer.hpp"

// Emits particles of one style on game time; an effect of several styles has an emitter on each of its children.
// A frame only notes when and where particles were born. Where they are now is worked out when they are drawn.
class ParticleEmitter : public ParticleRenderer {
public:
    struct Burst {
        float time = 0;
        int count = 1;

        RECORD_FIELDS(Burst, time, count)
    };

    // These three act on the emitters below this one too.
    // Starts again from nothing, as does every activation.
    void Play();
    // Emits no more; the particles that are there live on.
    void Stop();
    // Steps by hand. From then on game time leaves the emitter alone, until it is played or activated again.
    void Advance(float seconds);

    float Duration() const { return duration; }
    bool IsEmitting() const { return emitting; }
    void SetStartRotation(float degrees) { particles.startRotation = Vec2(degrees); }
    void CollectQuads(std::vector<ParticleQuad>& quads) const override;

    void Validate() const override;
    void OnEnabled() override;
    void OnDisabled() override;

    // For the frame loop.
    static void StepAll();

    // One round of emitting.
    float duration = 1;
    bool loop = false;
    // Starts as if it had been looping for a particle's life.
    bool prewarm = false;
    bool playOnEnable = true;
    bool unscaled = false;
    // Particles stay behind when the emitter moves.
    bool worldSpace = false;
    // Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    ParticleStyle particles;

private:
    // Particles born together.
    struct Puff {
        double birth;
        std::uint64_t seed;
        int count;
        EmitterPose pose;
    };

    void Restart();
    void Step(float seconds);
    void Emit(double from, double to);
    EmitterPose CurrentPose() const;

    std::vector<Puff> puffs;
    RandomStream random;
    double clock = 0;
    bool emitting = false;
    bool byHand = false;
    LiveLink stepLink;

    FIELDS(ParticleEmitter, ParticleRenderer, duration, loop, prewarm, playOnEnable, unscaled, worldSpace, rate, bursts,
           particles)
};
