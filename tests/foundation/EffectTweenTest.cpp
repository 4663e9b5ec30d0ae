/*
 * Runs tweens in a live scene by stepping engine time, then reads the target's transform and a
 * string of recorded callbacks. The callbacks that Note makes append their letter to that string,
 * so it shows whether they ran, how often and in what order. Target and string carry over between
 * the table rows or loop passes of one test.
 */
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "foundation/FoundationTypes.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "foundation/tweens/DoSpin.hpp"
#include "foundation/tweens/EffectTween.hpp"
#include "support/EngineTest.hpp"

namespace {

class EffectTweenTest : public EngineTest {
protected:
    EffectTweenTest() { RegisterFoundationTypes(); }

    Tween::Callback Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    EffectTween& recipes = SceneObject::Create("Recipes").Add<EffectTween>();
    SceneObject& target = SceneObject::Create("Target");
    std::string calls;
};

TEST_F(EffectTweenTest, ASpinAddsHalfATurnPerRepeat) {
    DoSpin::DOLocalSpin(target, Axis::Z, 2, Tween::Forever).SetEase(Ease::Linear);
    RunFor(3.5);
    EXPECT_NEAR(EulerAngles(target.LocalRotation()).z, 270, 0.1f);
    // The cast forms the axis value 3, for which the call must return a tween that is already not
    // alive.
    EXPECT_FALSE(DoSpin::DOLocalSpin(target, static_cast<Axis>(3), 2, 1).IsAlive());
}

TEST_F(EffectTweenTest, RecipesCallBackOnTimeAndLeaveTheirTargetInPlace) {
    struct Case {
        std::function<void()> start;
        double seconds;
        Vec3 end;
    };
    const Vec3 to{2, 3, 0};
    const Case cases[]{
        {[&] { recipes.CloseButton(target, Note('x'), 1); }, 1.5, {}},
        {[&] { recipes.EffectTarget(target, Note('x')); }, 0.55, {}},
        {[&] { recipes.MoveToPosY(target, 3, 1, Note('x'), Ease::OutQuad, 0.5f); }, 1.5, {0, 3, 0}},
        {[&] { recipes.ExcuteTrippleBomb(target, to, Note('x')); }, 0.5, to},
        {[&] {
             recipes.PushEffect(target, to, {});
             recipes.Helper(Note('x'));
         },
         0.45,
         {}},
        {[&] {
             // The second wait must replace the first: an "o" after 0.1 seconds would fail the
             // check for an empty string at 0.96.
             recipes.WaitTime(0.1f, Note('o'));
             recipes.WaitTime(1, Note('x'));
         },
         1,
         {}},
    };
    // Each recipe is bracketed by 0.04 seconds: one due at 1.5 must be silent at 1.46 and have
    // called exactly once by 1.54. The position is reset because some rows leave the target moved;
    // the scale is not, so each recipe has to restore it.
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        calls.clear();
        target.SetPosition({});
        c.start();
        RunFor(c.seconds - 0.04);
        EXPECT_EQ(calls, "");
        RunFor(0.08);
        EXPECT_EQ(calls, "x");
        EXPECT_EQ(target.Position(), c.end);
        EXPECT_EQ(target.LocalScale(), Vec3(1));
    }
}

TEST_F(EffectTweenTest, CoinsArriveAndOnlyTheStaggeredFormCallsBack) {
    WriteContent("Coin.json", "{}");
    ObjectPoolManager::Init();
    // The silent form has to go first, since the string is not cleared between passes and an
    // earlier "x" would fail its check.
    for (const bool staggered : {false, true}) {
        recipes.SpawnCoinReward(staggered, *Resources::Load<SceneObject>("Coin"), {5, 5, 0}, target, 4, Note('x'));
        RunFor(0.5);
        EXPECT_NE(Scenes::FindObject("Coin"), nullptr);
        RunFor(0.8);
        EXPECT_NE(target.LocalScale(), Vec3(1));
        RunFor(1);
        EXPECT_EQ(Scenes::FindObject("Coin"), nullptr);
        EXPECT_EQ(calls, staggered ? "x" : "");
    }
}

} // namespace
