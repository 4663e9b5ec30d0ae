/*
 * Follows pooled objects from spawn to return and reuse, in two pools. ObjectPoolManager builds a
 * pool per template and keeps idle instances as children of one shelf object, which the tests
 * count and index. GameEffectPool lives in a scene, hands out effects by type and limits floating
 * texts. Identity checks on the returned objects reveal the reuse order, and short runs of time on
 * either side of a deadline reveal when a timed return happens.
 */
#include "engine/animation/ParticleEmitter.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/FoundationTypes.hpp"
#include "foundation/pools/GameEffectPool.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "foundation/pools/ParticlesFXActivater.hpp"
#include "foundation/pools/VisualObject.hpp"
#include "support/EngineTest.hpp"

class ObjectPoolTest : public EngineTest {
protected:
    ObjectPoolTest() {
        WriteContent("Spark.json", "{}");
        spark = Resources::Load<SceneObject>("Spark");
    }

    // The default of -1 asks for no timed return, so the instance stays out until Unspawn is
    // called.
    SceneObject& Spawn(float seconds = -1) { return *ObjectPoolManager::Spawn(spark, seconds); }
    // Idle instances are children of the shelf while spawned ones have no parent, so the child
    // count is the number ready for reuse.
    static int IdleCount() { return ObjectPoolManager::GetOPMTransform().ChildCount(); }

    Ref<SceneObject> spark;
};

TEST_F(ObjectPoolTest, APoolStartsWithTwoGrowsOnDemandAndReusesTheOldestFirst) {
    SceneObject& first = Spawn();
    EXPECT_EQ(IdleCount(), 1);
    SceneObject& second = Spawn();
    SceneObject& third = Spawn();
    // The second object is returned twice, and the repeat must be ignored. Reuse then follows the
    // order of return: second, third, first. Had it been queued twice, the last spawn would give
    // it out again while in use.
    for (SceneObject* object : {&second, &third, &second, &first}) ObjectPoolManager::Unspawn(object);
    EXPECT_FALSE(second.IsActive());

    EXPECT_EQ(ObjectPoolManager::Spawn(spark, {1, 2, 3}, Quat{}), &second);
    EXPECT_TRUE(second.IsActive() && !second.Parent() && second.Position() == Vec3(1, 2, 3));
    EXPECT_EQ(&Spawn(), &third);
    EXPECT_EQ(&Spawn(), &first);
    EXPECT_NE(&Spawn(), &second);
}

TEST_F(ObjectPoolTest, ATimedReturnHidesOnGameTimeAndShelvesASecondLater) {
    const SceneObject& effect = *VisualObject{spark}.Spawn({});
    const SceneObject& lasting = *VisualObject{spark, false}.Spawn({});
    // Five seconds at time scale 0 must not count towards the return. Once time runs again, the
    // effect is still shown at 1.4 seconds and hidden at 1.6, but it reaches the shelf only a
    // second after it was hidden.
    Time::SetScale(0);
    RunFor(5);
    Time::SetScale(1);
    RunFor(1.4);
    EXPECT_TRUE(effect.IsActive());
    RunFor(0.2);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(IdleCount(), 0);
    RunFor(1);
    EXPECT_EQ(IdleCount(), 1);
    EXPECT_TRUE(lasting.IsActive());
}

TEST_F(ObjectPoolTest, ATimedReturnSparesALaterSpawnOfItsInstance) {
    // The timed return hides at 1 second and shelves at 2. Returning by hand at 0.5 comes before
    // both steps, and at 1.5 between them; in neither case may the leftover step touch the next
    // use.
    for (const double returnedAfter : {0.5, 1.5}) {
        SceneObject& object = Spawn(1);
        RunFor(returnedAfter);
        ObjectPoolManager::Unspawn(object);
        // Spawns until the same instance comes round again, because others may be ahead of it in
        // the queue.
        while (&Spawn() != &object) {
        }
        RunFor(3);
        EXPECT_TRUE(object.IsActive()) << returnedAfter;
    }
}

TEST_F(ObjectPoolTest, AnObjectFromNoPoolIsDestroyed) {
    const Ref now = Instantiate(*spark);
    const Ref later = Instantiate(*spark);
    ObjectPoolManager::Unspawn(now);
    // Without a pool, the delayed form hides the object after 1 second and destroys it a second
    // later: at 1.5 it exists but is inactive, at 2.5 the reference is empty.
    ObjectPoolManager::Unspawn(later, 1);
    RunFor(1.5);
    EXPECT_FALSE(now);
    EXPECT_FALSE(later->IsActive());
    RunFor(1);
    EXPECT_FALSE(later);
}

TEST_F(ObjectPoolTest, DestroyedInstancesAreSkippedAndAnEmptyTemplateWarns) {
    ObjectPoolManager::New(*spark, 3);
    // This second call must add nothing, as the shelf still holds the three instances of the
    // first.
    ObjectPoolManager::New(*spark, 1001);
    const SceneObject& shelf = ObjectPoolManager::GetOPMTransform();
    ASSERT_EQ(shelf.ChildCount(), 3);
    const Ref survivor = shelf.Child(2);
    // The child at index 1 is picked before index 0 is destroyed at once, since that removal would
    // shift the remaining children. The pool must pass over both and hand out the survivor.
    Destroy(shelf.Child(1));
    DestroyNow(shelf.Child(0));
    EXPECT_EQ(&Spawn(), survivor.Get());

    // The survivor is spawned at this point, not on the shelf, and ClearAll has to destroy it all
    // the same.
    ObjectPoolManager::ClearAll();
    Step();
    EXPECT_FALSE(survivor);
    EXPECT_EQ(ObjectPoolManager::Spawn(nullptr), nullptr);
    EXPECT_EQ(Logged(LogLevel::Warning, "NullReferenceException: obj unspecified"), 1);
}

class EffectPoolTest : public EngineTest {
protected:
    // The templates are written before the scene is loaded because its Pool object refers to them
    // by name.
    EffectPoolTest() {
        RegisterFoundationTypes();
        WriteContent("Glow.json", "{}");
        WriteContent("Timed.json",
                     R"({"components": {"ReturnToEffectPool": {"effType": "Destroyed", "timeToReturn": 1}}})");
        WriteContent("Burst.json", R"({"components": {
            "ParticleEmitter": {"duration": 2}, "SelfUnPoolFX": {"particleSystem": "#", "type": "MergeSuccess"}}})");
        WriteContent("Text.json", R"({"components": {
            "UiRect": {"size": 100}, "Label": {}, "TextFX": {"rect": "#", "text": "#"}}})");
        WriteContent("Scenes/Effects.json", R"({"objects": [
            {"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {}}},
            {"name": "Holder", "components": {"Canvas": {}}},
            {"name": "Pool", "components": {"GameEffectPool": {
                "maxNumOfFX": 2, "uiFXHolder": "#Holder", "textTemplate": "Text", "fxList": [
                    {"type": "MergeAble", "effect": "Glow"}, {"type": "Destroyed", "effect": "Timed"},
                    {"type": "MergeSuccess", "effect": "Burst"}]}}}]})");
        LoadScene("Effects");
    }

    static SceneObject* Take(GameEffectType type) { return GameEffectPool::Instance()->GetEffectByType(type); }
};

TEST_F(EffectPoolTest, EffectsComeBackOldestFirstAndOnceEach) {
    constexpr auto Type = GameEffectType::MergeAble;
    SceneObject* a = Take(Type);
    SceneObject* b = Take(Type);
    SceneObject* lost = Take(Type);
    // Queued in this order, the destroyed effect comes up first and must be skipped, then b and a
    // follow. The second return of b has no effect, so a third request gives something else.
    for (SceneObject* effect : {lost, b, a, b}) GameEffectPool::Instance()->ReturnToEffectPool(Type, *effect);
    DestroyNow(*lost);

    EXPECT_EQ(Take(Type), b);
    EXPECT_EQ(Take(Type), a);
    EXPECT_TRUE(a->IsActive());
    EXPECT_NE(Take(Type), b);
    // The scene's fxList has no entry for this type, and the answer is null.
    EXPECT_EQ(Take(GameEffectType::TextFX), nullptr);
}

TEST_F(EffectPoolTest, EffectsReturnThemselvesAfterEveryUse) {
    // Timed returns after its own 1 second, Burst after its emitter's 2. Getting the same effect
    // back from Take proves the return, and that call also starts the next use, so the second
    // round shows that the countdown begins anew.
    for (const auto& [type, seconds] : {std::pair{GameEffectType::Destroyed, 1}, {GameEffectType::MergeSuccess, 2}}) {
        const SceneObject* effect = Take(type);
        for (int use = 0; use < 2; ++use) {
            RunFor(seconds - 0.1);
            EXPECT_TRUE(effect->IsActive());
            RunFor(0.2);
            EXPECT_EQ(Take(type), effect);
        }
    }
}

TEST_F(EffectPoolTest, FloatingTextsAreLimitedAndReusedOnceFaded) {
    const SceneObject& holder = *Scenes::FindObject("Holder");
    // With maxNumOfFX at 2, the third text is dropped while both others are still showing.
    for (const char* text : {"one", "two", "dropped"}) GameEffectPool::Instance()->SetTextFX({}, text);
    ASSERT_EQ(holder.ChildCount(), 2);
    EXPECT_EQ(holder.Child(0).Position(), Vec3(270, 480 + 50, 0));
    RunFor(1);
    EXPECT_FALSE(holder.Child(1).IsActive());

    // Reuse starts with the oldest text, and whatever the fade did to colour and scale must be
    // undone.
    GameEffectPool::Instance()->SetTextFX({}, "again");
    const Label& label = *holder.Child(0).Get<Label>();
    EXPECT_EQ(label.Text(), "again");
    EXPECT_EQ(label.color, Color{});
    EXPECT_EQ(holder.Child(0).LocalScale(), Vec3(1));
}

TEST_F(EffectPoolTest, AnActivaterRunsParticlesOnRealTimeWhileItShows) {
    WriteContent("Sparks.json", R"({"components": {"ParticleEmitter": {}, "ParticlesFXActivater": {}},
                                    "children": [{"name": "Inner", "components": {"ParticleEmitter": {}}}]})");
    ParticlesFXActivater& sparks = Instantiate(*Resources::Load<ParticlesFXActivater>("Sparks"));
    const ParticleEmitter& inner = *sparks.Owner().Child(0).Get<ParticleEmitter>();
    sparks.GetRef();
    sparks.Hide();
    // With game time stopped, the emitters can end between 0.9 and 1.1 seconds only if the show is
    // counted in real time. The child is checked to prove that nested emitters are started and
    // stopped too.
    Time::SetScale(0);
    RunFor(5);
    sparks.PlayFX();
    RunFor(0.9);
    EXPECT_TRUE(inner.IsEmitting());
    RunFor(0.2);
    EXPECT_FALSE(inner.IsEmitting());
}
