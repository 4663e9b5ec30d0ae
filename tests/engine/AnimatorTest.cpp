/*
 * Checks how an Animator moves through the states of its graph and poses the objects below it. The
 * fixture writes two clips, a graph and a puppet as content and instantiates the puppet for each
 * test. Parameters and the ends of clips drive the states, while the poses change position, scale,
 * tint and visibility only for the drawing of a frame.
 */
#include "engine/animation/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Resources.hpp"
#include "support/EngineTest.hpp"

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // Lift gives no length and lasts one second, as the frame counts below show. Its track for
        // Missing names a child the puppet lacks, which must not disturb the others.
        WriteContent("Lift.json", R"({ "type": "KeyframeClip", "tracks": [
            { "path": "Arm", "position": { "values": [0, [0, 4, 0]], "ease": "Linear" }, "tint": { "values": ["#f00"] } },
            { "path": "Spark", "active": { "values": [1] } },
            { "path": "Missing", "scale": { "values": [2] } }] })");
        WriteContent("Swell.json", R"({ "type": "KeyframeClip", "length": 3, "tracks": [
            { "path": "Arm", "scale": { "values": [2] } }] })");
        WriteContent("Graph.json", R"({ "type": "AnimatorGraph",
            "parameters": { "Attack": "Trigger", "Hit": "Trigger", "Die": "Int" },
            "states": [{ "name": "Idle" }, { "name": "Attack", "clip": "Lift", "placeholder": "Blow", "next": "Idle" },
                       { "name": "Die", "final": true }],
            "transitions": [{ "parameter": "Attack", "to": "Attack" },
                            { "parameter": "Die", "min": 2, "from": ["Idle"], "to": "Die" }],
            "overlays": [{ "trigger": "Hit", "clip": "Swell" }] })");
        WriteContent("Puppet.json", R"({ "components": { "Animator": { "graph": "Graph" } }, "children": [
            { "name": "Arm", "position": [1, 1, 0], "components": { "MeshRenderer": {} } },
            { "name": "Spark", "active": false }] })");
        animator = Instantiate(*Resources::Load<Animator>("Puppet"));
    }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, FollowsItsGraphAndStartsOverWhenReactivated) {
    animator->SetInt("Die", 1);
    animator->SetTrigger("Unknown");
    EXPECT_EQ(animator->StateName(), "Idle");
    animator->SetTrigger("Attack");
    // Die is reached only from Idle, and a transition is tried when its parameter is set. Set to 2
    // during Attack, it has no effect, even once Idle is back.
    animator->SetInt("Die", 2);
    Step(59);
    EXPECT_EQ(animator->StateName(), "Attack");
    Step(2);
    EXPECT_EQ(animator->StateName(), "Idle");

    animator->SetInt("Die", 3);
    // Die is final, so the trigger that starts Attack from Idle is ignored here.
    animator->SetTrigger("Attack");
    EXPECT_EQ(animator->StateName(), "Die");
    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(animator->Parameter("Die"), 0);
}

TEST_F(AnimatorTest, PosesAddUpAndLastOnlyWhileAFrameIsDrawn) {
    const SceneObject& arm = animator->Owner().Child(0);
    const SceneObject& spark = animator->Owner().Child(1);
    animator->SetTrigger("Attack");
    animator->SetTrigger("Hit");
    Step(29);
    // The 30th frame is half a second into Lift: half of 4 is added to the arm's own y of 1,
    // giving 3. The callback sees the pose; after the step the arm's own values are back.
    engine->Step(Engine::FrameSeconds, [&] {
        EXPECT_NEAR(Distance(arm.LocalPosition(), {1, 3, 0}), 0, 1e-3f);
        EXPECT_EQ(arm.LocalScale(), Vec3(2));
        EXPECT_EQ(arm.Get<MeshRenderer>()->tint, (Color{1, 0, 0, 1}));
        EXPECT_TRUE(spark.IsActive());
    });
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(arm.LocalScale(), Vec3(1));
    EXPECT_EQ(arm.Get<MeshRenderer>()->tint, Color{});
    EXPECT_FALSE(spark.IsActive());
}

TEST_F(AnimatorTest, AnOverrideClipAndTheUnscaledClockDecideHowLongAStateLasts) {
    animator->OverrideClip("Blow", *Resources::Load<KeyframeClip>("Swell"));
    animator->SetTrigger("Attack");
    RunFor(2);
    Time::SetScale(0);
    // Swell lasts 3 seconds and has run for 2. These 5 do not count at scale 0; the unscaled 0.9
    // leads to 2.9, still Attack, and 0.2 more to 3.1, past the end.
    RunFor(5);
    animator->SetUnscaled(true);
    RunFor(0.9);
    EXPECT_EQ(animator->StateName(), "Attack");
    RunFor(0.2);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, AMisnamedStateOrUnevenKeysFailTheLoad) {
    WriteContent("Lost.json", R"({ "type": "AnimatorGraph", "states": [{ "name": "Idle", "next": "Idel" }] })");
    WriteContent("Uneven.json",
                 R"({ "type": "KeyframeClip", "tracks": [{ "flash": { "values": [0, 1], "times": [0] } }] })");
    EXPECT_THROW(Resources::LoadObject("Lost"), ContentError);
    EXPECT_THROW(Resources::LoadObject("Uneven"), ContentError);
}

} // namespace
