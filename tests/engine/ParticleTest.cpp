/*
 * Runs an emitter frame by frame and counts or measures its quads, to pin down when it emits, how
 * its object moves and scales the particles, and what stepping it by hand does.
 */
#include "engine/animation/ParticleEmitter.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/EngineTest.hpp"

namespace {

class ParticleTest : public EngineTest {
protected:
    static std::vector<ParticleQuad> Quads(const ParticleEmitter& of) {
        std::vector<ParticleQuad> quads;
        of.CollectQuads(quads);
        return quads;
    }

    SceneObject& object = SceneObject::Create("Effect");
    ParticleEmitter& emitter = object.Add<ParticleEmitter>();
};

TEST_F(ParticleTest, EmitsForItsDurationAndAgainWhenReactivatedWithoutTouchingTheGamesRandomNumbers) {
    emitter.rate = 10;
    emitter.bursts = {{0.5f, 100}};
    emitter.particles.life = {2, 2};
    Random::Seed(5);
    RunFor(0.45);
    EXPECT_EQ(Quads(emitter).size(), 5u);
    RunFor(1.2);
    // By now 1.65 s have passed: the burst gave 100 and one second of emission at 10 a second gave
    // 10, and with lives of 2 s none has died yet.
    EXPECT_EQ(Quads(emitter).size(), 110u);
    RunFor(1.5);
    EXPECT_TRUE(Quads(emitter).empty());

    object.SetActive(false);
    object.SetActive(true);
    Step();
    EXPECT_EQ(Quads(emitter).size(), 1u);
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

TEST_F(ParticleTest, FliesScaledByItsObjectAndStaysBehindOnlyInWorldSpace) {
    emitter.bursts = {{0, 1}};
    emitter.particles = {.life{2, 2}, .velocity{3, 0, 0}, .gravity = 4, .sizeOverLife{{1, 0}}};
    object.SetLocalScale(0.5f);
    for (const bool worldSpace : {false, true}) {
        emitter.worldSpace = worldSpace;
        emitter.Play();
        object.SetPosition({0, 0, 1});
        Step();
        object.SetPosition({0, 0, 9});
        Step(59);
        const ParticleQuad quad = Quads(emitter).at(0);
        // After one second x is 3 * 0.5 = 1.5 and y is -4 / 2 * 0.5 = -1, both scaled by the
        // object.
        EXPECT_NEAR(Distance(quad.position, {1.5f, -1, worldSpace ? 1 : 9}), 0, 1e-3f);
        EXPECT_NEAR(quad.size.y, 0.25f, 1e-3f);
    }
}

TEST_F(ParticleTest, SteppingByHandReachesTheChildrenAndTakesThemOffTheGameClock) {
    ParticleEmitter& child = SceneObject::Create("Child", &object).Add<ParticleEmitter>();
    child.loop = true;
    child.rate = 4;
    child.particles.life = {10, 10};
    // Emission at 0, 0.25 and so on up to 1.75 s makes 8, and the three seconds of game time that
    // follow add none.
    emitter.Advance(1.9f);
    RunFor(3);
    EXPECT_EQ(Quads(child).size(), 8u);
    emitter.Stop();
    emitter.Advance(1);
    EXPECT_EQ(Quads(child).size(), 8u);
}

} // namespace
