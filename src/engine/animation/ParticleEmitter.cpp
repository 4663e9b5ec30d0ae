/*
 * Keeps a list of births and leaves the particles themselves to be computed at drawing. Restart
 * clears the list and the clock, Step moves the clock, drops puffs that have outlived the longest
 * life and has Emit add the new ones, and CollectQuads rebuilds every particle from its puff's
 * seed and age. StepAll drives the running emitters, except those that Advance has taken over
 * until their next Restart.
 */
#include "engine/animation/ParticleEmitter.hpp"

#include "engine/core/Time.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

auto& runningEmitters = ProcessWide<LiveList<ParticleEmitter>>();
auto& seeds = ProcessWide<RandomStream>();

template <class Visit>
void ForEachEmitter(const SceneObject& object, const Visit& visit) {
    // An object without an emitter does not end the descent, so emitters further down are still
    // reached.
    if (auto* emitter = object.Get<ParticleEmitter>()) visit(*emitter);
    for (const SceneObject* child : object.Children()) ForEachEmitter(*child, visit);
}

} // namespace

void ParticleEmitter::Validate() const {
    // The duration is the period at which bursts repeat, and Emit divides by it.
    if (duration <= 0) throw ContentError("an emitter's duration must be above 0");
    if (particles.life.x <= 0 || particles.life.y < particles.life.x) {
        throw ContentError("a particle's life must be a rising range above 0");
    }
    particles.sizeOverLife.Check();
    particles.colorOverLife.Check();
}

void ParticleEmitter::OnEnabled() {
    ParticleRenderer::OnEnabled();
    runningEmitters.Add(*this, stepLink);
    if (playOnEnable) Restart();
}

void ParticleEmitter::OnDisabled() {
    ParticleRenderer::OnDisabled();
    runningEmitters.Remove(stepLink);
    puffs.clear();
    emitting = false;
}

void ParticleEmitter::Play() {
    ForEachEmitter(Owner(), [](ParticleEmitter& emitter) { emitter.Restart(); });
}

void ParticleEmitter::Stop() {
    ForEachEmitter(Owner(), [](ParticleEmitter& emitter) { emitter.emitting = false; });
}

void ParticleEmitter::Advance(float seconds) {
    ForEachEmitter(Owner(), [seconds](ParticleEmitter& emitter) {
        emitter.byHand = true;
        emitter.Step(seconds);
    });
}

void ParticleEmitter::StepAll() {
    runningEmitters.ForEach([](ParticleEmitter& emitter) {
        if (!emitter.byHand) emitter.Step(emitter.unscaled ? Time::RealDelta() : Time::Delta());
    });
}

// Nothing is emitted before the first step, so an effect may still be put in its place after it is activated.
void ParticleEmitter::Restart() {
    puffs.clear();
    // Room for all that can be alive at once, so that an effect under way allocates nothing.
    const float rounds = loop ? std::ceil(particles.life.y / duration) + 1 : 1;
    // An upper estimate: at rate 10, a longest life of 2 and one burst without looping, 10 * 2 + 1
    // = 21 puffs. A burst is one puff whatever its count.
    const float alive = std::max(rate, 0.f) * particles.life.y + static_cast<float>(bursts.size()) * rounds;
    puffs.reserve(static_cast<std::size_t>(std::fmin(alive, 1000.f)) + 4);
    random = RandomStream(seeds.Next());
    clock = 0;
    emitting = true;
    byHand = false;
}

void ParticleEmitter::Step(float seconds) {
    if (seconds <= 0 || (!emitting && puffs.empty())) return;
    const double before = clock;
    // A prewarmed emitter's first step also covers one longest life: with a life of 2, a step of
    // 0.1 takes the clock from 0 to 2.1, and Emit fills in the births between.
    clock += seconds + (prewarm && clock == 0 ? particles.life.y : 0);
    std::erase_if(puffs, [&](const Puff& puff) { return clock - puff.birth >= particles.life.y; });
    if (!emitting) return;
    // Without looping, nothing is born at or after `duration`: a step from 0.9 to 1.2 with a
    // duration of 1 emits only for [0.9, 1). Later steps just let the remaining puffs age.
    Emit(before, loop ? clock : std::min<double>(clock, duration));
    emitting = loop || clock < duration;
}

// Everything due in [from, to).
void ParticleEmitter::Emit(double from, double to) {
    const auto emitEvery = [&](double period, double offset, int count) {
        // Births fall on exact multiples of the period, whatever the frame rate. At rate 4 a step
        // from 0.3 to 0.8 starts at n = 2 and gives births at 0.5 and 0.75. The open end leaves a
        // birth exactly at `to` for the next step.
        for (double n = std::ceil((from - offset) / period); offset + n * period < to; ++n) {
            // A negative n would fire a burst whole rounds before its own first time.
            if (n >= 0) {
                puffs.push_back(
                    {offset + n * period, random.Next(), count, worldSpace ? CurrentPose() : EmitterPose{}});
            }
        }
    };
    if (rate > 0) emitEvery(1.0 / rate, 0, 1);
    for (const Burst& burst : bursts) emitEvery(duration, burst.time, burst.count);
}

EmitterPose ParticleEmitter::CurrentPose() const {
    // The x scale stands for all three axes.
    return {Owner().Position(), Owner().Rotation(), Owner().WorldScale().x};
}

void ParticleEmitter::CollectQuads(std::vector<ParticleQuad>& quads) const {
    const EmitterPose here = CurrentPose();
    for (const Puff& puff : puffs) {
        // Starting again from the stored seed draws the same numbers at every call, so a particle
        // keeps its look from frame to frame. The order of the draws must therefore stay fixed.
        RandomStream draws(puff.seed);
        const float firstTurn = draws.Value();
        const float age = static_cast<float>(clock - puff.birth);
        for (int i = 0; i < puff.count; ++i) {
            // Spreads the puff evenly round one full turn: four particles from 0.1 get 0.1, 0.35,
            // 0.6 and 0.85.
            const float turn = firstTurn + static_cast<float>(i) / static_cast<float>(puff.count);
            ParticleQuad quad;
            if (particles.Evaluate(RandomStream(draws.Next()), turn, age, worldSpace ? puff.pose : here, quad)) {
                quads.push_back(quad);
            }
        }
    }
}
