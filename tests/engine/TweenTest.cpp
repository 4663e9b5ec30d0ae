/*
 * Moves an object with tweens, steps the engine at 60 frames a second and compares the object's
 * place with values worked out by hand. The fixture gives a test its own object and a string to
 * which callbacks append, so one comparison shows which of them ran, how often and in what order.
 * Its slides are linear, which makes an expected value a plain fraction of the way.
 */
#include "engine/animation/Tweens.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/EngineTest.hpp"

namespace {

class TweenTest : public EngineTest {
protected:
    Tween Slide(float x, float seconds) { return Tweens::LocalMoveX(*object, x, seconds).SetEase(Ease::Linear); }
    float X() const { return object->LocalPosition().x; }

    Ref<SceneObject> object = SceneObject::Create("Tweened");
    std::string calls;
};

TEST(EaseTest, CurvesPassThroughTheirKnownMiddles) {
    const std::pair<Ease, float> middles[]{
        {Ease::OutQuad, 0.75f},  {Ease::InCubic, 0.125f},  {Ease::OutQuart, 0.9375f},   {Ease::InExpo, 0.03125f},
        {Ease::InOutCirc, 0.5f}, {Ease::OutBack, 1.0877f}, {Ease::OutBounce, 0.76563f}, {Ease::OutSine, 0.70711f}};
    for (const auto& [ease, middle] : middles) EXPECT_NEAR(Eased(ease, 0.5f), middle, 1e-4f) << static_cast<int>(ease);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
    const Tween tween = Slide(0.3f, 1).SetDelay(0.5f).OnComplete([&] { calls += "done"; });
    Step(20);
    // Frame 20 is still within the 30 frames of delay, so the slide must start from 10.3 and not
    // from 0. At frame 60 it is halfway to 0.3, at 5.3; y stays 7.
    object->SetLocalPosition({10.3f, 7, 0});
    Step(40);
    EXPECT_NEAR(X(), 5.3f, 1e-3f);
    Step(40);
    EXPECT_EQ(object->LocalPosition(), Vec3(0.3f, 7, 0));
    EXPECT_EQ(calls, "done");
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, LoopsOfEachKind) {
    struct Case {
        LoopKind kind;
        float inSecondLoop;
        float atEnd;
    };
    for (const Case& c : {Case{LoopKind::Restart, 1, 4}, {LoopKind::Yoyo, 3, 0}, {LoopKind::Incremental, 5, 8}}) {
        object->SetLocalPosition({});
        Slide(4, 1).SetLoops(2, c.kind).OnLoopEnd([&] { calls += '.'; });
        // 75 frames are a quarter into the second loop: 1 when restarted, 4 - 1 = 3 on the way
        // back, 4 + 1 = 5 when added on.
        Step(75);
        EXPECT_NEAR(X(), c.inSecondLoop, 1e-3f);
        Step(60);
        EXPECT_EQ(X(), c.atEnd);
    }
    EXPECT_EQ(calls, "......");
}

TEST_F(TweenTest, OnlyUnscaledOnesThatAreNotPausedRunAtTimeScaleZero) {
    Time::SetScale(0);
    Tweens::Scale(*object, 5, 1);
    const Tween slide = Slide(6, 1).SetUnscaled();
    Step(30);
    slide.Pause();
    Step(30);
    EXPECT_NEAR(X(), 3, 1e-3f);
    slide.Resume();
    Step(31);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, CompletingCallsBackOnceAndKillingOrDestroyingNever) {
    const Tween completed = Slide(2, 1).OnComplete([&] { calls += "completed"; });
    completed.Complete();
    completed.Complete();
    EXPECT_EQ(X(), 2);

    Slide(9, 0.1f).OnComplete([&] { calls += "killed"; }).Kill();
    Step(10);
    EXPECT_EQ(X(), 2);

    // The first tween destroys the object from its own update, so neither its completion nor that
    // of the second tween on the same object may follow.
    Slide(9, 0).OnUpdate([&] { DestroyNow(*object); }).OnComplete([&] { calls += "destroyed"; });
    const Tween orphan = Slide(9, 0).OnComplete([&] { calls += "orphan"; });
    Step(10);
    EXPECT_EQ(calls, "completed");
    EXPECT_FALSE(orphan.IsAlive());
}

TEST_F(TweenTest, ASequenceChainsItsStepsAndWindsThemBackForEachLoop) {
    Sequence(*object)
        .Append(Slide(2, 0.5f).OnComplete([&] { calls += 'a'; }))
        .AppendInterval(0.5f)
        .Append(Slide(6, 1).OnComplete([&] { calls += 'b'; }))
        .Join(Tweens::Scale(*object, 3, 0.25f))
        .SetLoops(2)
        .OnComplete([&] { calls += '!'; });
    // One loop is 0.5 + 0.5 + 1 = 2 s, or 120 frames. Frame 45 falls in the interval, frame 90
    // halfway from 2 to 6, and frame 135 halfway through the first slide of the second loop, with
    // the scale wound back to 1.
    Step(45);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    Step(45);
    EXPECT_NEAR(X(), 4, 1e-3f);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    Step(45);
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    Step(120);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(calls, "abab!");
}

TEST_F(TweenTest, APathIsWalkedThroughItsPointsAtAnEvenPace) {
    const Vec3 corner{1, 1, 0};
    Tweens::FollowPath(*object, {corner, {6, 0, 0}}, 2).SetEase(Ease::Linear);
    float nearest = Infinity;
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = object->Position();
        Step();
        // The straight legs measure 1.414 + 5.099 = 6.51, or 0.054 a frame over 120 frames; the
        // curve is a little longer.
        EXPECT_NEAR(Distance(before, object->Position()), 0.055f, 0.015f) << frame;
        nearest = std::min(nearest, Distance(object->Position(), corner));
    }
    EXPECT_LT(nearest, 0.04f);
    EXPECT_EQ(object->Position(), Vec3(6, 0, 0));
}

} // namespace
