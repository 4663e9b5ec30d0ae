/*
 * Checks the life of scene objects: the order of their hooks, scene loading, time, transforms,
 * child lists and routines. Recorder components and small routines append lines to one shared
 * event list, and a test steps the engine and then takes the list, which empties it for the next
 * check. The routines go through hosts made by the fixture, since a component has to own them.
 * Where an object may be gone, tests hold a Ref or a handle and ask that.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/scene/ResourceStore.hpp"
#include "engine/scene/Scenes.hpp"
#include "support/EngineTest.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Process-wide state goes back to its launch value when the engine is relaunched, so nothing
// recorded before a relaunch is left in the list.
auto& events = ProcessWide<std::vector<std::string>>();

std::vector<std::string> TakeEvents() {
    return std::exchange(events, {});
}

class HookRecorder : public Component {
public:
    std::function<void(std::string_view)> onHook;

private:
    // Records before calling out, so the event stands in the list ahead of whatever the callback
    // sets off.
    void Note(std::string_view hook) {
        events.push_back(Owner().Name() + ' ' + std::string(hook));
        if (onHook) onHook(hook);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

class StepCounter : public Component {
public:
    int steps = 0;

    void OnFixedStep() override { ++steps; }
};

// The overridden frame hooks are found at compile time, private ones included. Hooks such as
// created or destroyed are not part of the mask.
static_assert(HooksOf<StepCounter>() == Component::FixedStepHook);
static_assert(HooksOf<HookRecorder>() == (Component::FirstFrameHook | Component::FrameHook));

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference could dangle after the first wait.
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    events.push_back(note);
}

Routine CallAndGoOn(std::function<void()> call) {
    // Waiting first lets the caller store the handle before the call runs, and makes the call come
    // from inside a resumed routine.
    co_await NextFrame();
    call();
    // The condition holds at once, so only a routine that was ended by the call fails to get past
    // this point.
    co_await Until([] { return true; });
    events.emplace_back("went on");
}

// With a depth of 2 it notes "2" and "1" a frame apart and throws at 0, and the error then travels
// out through each waiting level.
Routine Nest(int depth) {
    if (depth == 0) throw std::runtime_error("deep trouble");
    co_await NoteAfter(NextFrame(), std::to_string(depth));
    co_await Nest(depth - 1);
    events.emplace_back("unreachable");
}

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // The type must be registered before a scene is loaded, as the JSON names the component.
        RegisterTypes<HookRecorder>();
        WriteContent("Scenes/Hooks.json", R"({"objects": [
            {"name": "A", "components": {"HookRecorder": {}}, "children": [
                {"name": "Child", "components": {"HookRecorder": {}}},
                {"name": "Off", "active": false, "components": {"HookRecorder": {}}}]},
            {"name": "B", "components": {"HookRecorder": {"enabled": false}}}]})");
        WriteContent("Scenes/Empty.json", R"({"objects": []})");
    }

    static Component& NewHost() { return SceneObject::Create("Host").Add<StepCounter>(); }
};

TEST_F(SceneTest, HooksRunInOrder) {
    LoadScene("Hooks");
    // The inactive object gets no hook at all, while B's disabled component is created but neither
    // enabled nor given frames. Each object is enabled before the next one is created, and the
    // first-frame hooks all come before any frame hook.
    EXPECT_THAT(TakeEvents(), ElementsAre("A created", "A enabled", "Child created", "Child enabled", "B created",
                                          "A first", "Child first", "A frame", "Child frame"));

    const Ref<SceneObject> a = Scenes::FindObject("A");
    a->SetActive(false);
    // Its parent is still inactive, so nothing runs yet; it is created only when the parent comes
    // back.
    a->FindChild("Off")->SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("A disabled", "Child disabled"));
    a->SetActive(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("A enabled", "Child enabled", "Off created", "Off enabled"));

    Destroy(*a);
    // The mark reaches the children at once, but the objects live on through the next frame's
    // hooks and go at its end.
    EXPECT_TRUE(a->Child(0).IsBeingDestroyed());
    Step();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Off first", "A frame", "Child frame", "Off frame", "A disabled", "Child disabled",
                            "Off disabled", "A destroyed", "Child destroyed", "Off destroyed"));
    // A new object may reuse the memory, and the old reference must still read as empty.
    SceneObject::Create("Takes the freed slot");
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, HooksMayChangeTheSceneUnderWay) {
    LoadScene("Hooks");
    SceneObject& a = *Scenes::FindObject("A");
    const Ref<SceneObject> child = a.Child(0);
    a.Get<HookRecorder>()->onHook = [&](std::string_view hook) {
        // Runs before the child's turn in the same frame, so the child gets no frame hook.
        if (hook == "frame") child->SetActive(false);
        // Moves the child out while its parent is being destroyed, which saves it.
        if (hook == "disabled") child->SetParent(nullptr);
    };
    TakeEvents();
    Destroy(a);
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("A frame", "Child disabled", "A disabled", "A destroyed"));
    EXPECT_TRUE(child);
}

TEST_F(SceneTest, AHeldSceneWaitsAndKeptObjectsSurviveIt) {
    LoadScene("Hooks");
    const Ref<SceneObject> kept = Scenes::FindObject("A/Child");
    const Ref<SceneObject> left = Scenes::FindObject("B");
    // The kept object is a child of A, and it survives although A goes with its scene.
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadInBackground("Empty", Activation::Held);
    Step(5);
    // Progress stops at 0.9 while the loaded scene is held back, and the old scene stays active.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "Hooks");
    load->AllowActivation();
    Step();
    EXPECT_TRUE(load->IsDone() && kept && !left);

    LoadScene("Nowhere");
    EXPECT_EQ(Logged(LogLevel::Error, "Nowhere"), 1);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
}

TEST_F(SceneTest, PrefetchingReportsTheShareOfFilesParsed) {
    WriteContent("Top.json", R"({"parts": ["Left", "Right", "Left", "no file"]})");
    WriteContent("Left.json", R"({"back": "Top", "on": "Leaf"})");
    WriteContent("Right.json", "{}");
    WriteContent("Leaf.json", "{}");
    std::vector<float> shares;
    ResourceStore::Instance().files.Prefetch("Top", [&](float share) { shares.push_back(share); });
    // After Top is parsed three files are known, so 1/3. Left adds Leaf, making it 2/4, and then
    // come 3/4 and 4/4. The repeated name, the way back to Top and the string that names no file
    // are not counted.
    EXPECT_THAT(shares, ElementsAre(1 / 3.f, 0.5f, 0.75f, 1));
}

TEST_F(SceneTest, TimeScaleAndPauseStopGameTimeOnly) {
    auto& counter = SceneObject::Create("Counter").Add<StepCounter>();
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    // The delay counts in game time: one second has passed by the end of the stops below, so the
    // object goes only in the last half second.
    Destroy(*doomed, 1.5f);
    RunFor(1);
    EXPECT_EQ(counter.steps, 50);

    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    Application::SetPaused(PauseCause::Background, true);
    RunFor(1);
    EXPECT_EQ(counter.steps, 50);
    // One second each of running, of scale zero and of pause: real time counts all three.
    EXPECT_NEAR(Time::RealNow(), 3, 1e-6);
    EXPECT_TRUE(doomed);

    Application::SetPaused(PauseCause::Background, false);
    // A single frame of an hour may add fewer than 20 fixed steps of 0.02 s.
    engine->Step(3600);
    EXPECT_LT(counter.steps, 70) << "catching up is capped";
    RunFor(0.5);
    EXPECT_FALSE(doomed);
}

TEST_F(SceneTest, ShuttingDownRunsNoClosingHooks) {
    bool ran = false;
    SceneObject::Create("Popup").Add<HookRecorder>().onHook = [&](std::string_view) { ran = true; };
    Relaunch();
    EXPECT_FALSE(ran);
    EXPECT_THAT(events, IsEmpty()) << "process-wide state is back at its launch value";
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("Child");
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child is 4 along the world's x, which is the turned parent's forward axis, and the
    // parent's scale of 2 halves that.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_LT(Distance(child.Position(), {5, 2, 3}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), Direction::Forward), 1e-5f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
}

// What a paused game writes every frame, a turn by nothing or the pose an object already has, changes nothing: the way
// round through a normalisation or a parent's inverse would move it by a rounding step each time.
TEST_F(SceneTest, ATurnByNothingOrThePoseHeldAlreadyLeavesATransformAsItIs) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({1.3f, 2.7f, -4.1f});
    parent.SetRotation(Euler(17.3f, 231.7f, 3.1f));
    parent.SetLocalScale(1.7f);
    SceneObject& child = SceneObject::Create("Child", &parent);
    child.SetLocalPosition({0.3f, 1.1f, 0.7f});
    child.SetLocalRotation(Euler(-12.9f, 33.3f, 0.4f));
    const Quat parentRotation = parent.LocalRotation();
    const Vec3 childPosition = child.LocalPosition();
    const Quat childRotation = child.LocalRotation();
    for (int frame = 0; frame < 60; ++frame) {
        parent.SetRotation(Lerp(parent.Rotation(), Euler(0, 90, 0), 0));
        child.SetRotation(Lerp(child.Rotation(), Euler(0, 90, 0), 0));
        // A factor below 0 counts as 0; otherwise this would turn the child away from the target.
        child.SetRotation(Slerp(child.Rotation(), Euler(0, 90, 0), -1));
        child.SetPosition(child.Position());
    }
    // Compared exactly, since a tolerance would hide a drift of one rounding step a frame.
    EXPECT_EQ(parent.LocalRotation(), parentRotation);
    EXPECT_EQ(child.LocalRotation(), childRotation);
    EXPECT_EQ(child.LocalPosition(), childPosition);
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAsOthersComeAndGo) {
    SceneObject& parent = SceneObject::Create("Parent");
    std::map<char, SceneObject*> child;
    for (const char name : std::string("abcdef")) child[name] = &SceneObject::Create({name}, &parent);
    for (const char name : std::string("aceb")) child[name]->SetParent(nullptr);
    child['a']->SetParent(&parent);
    child['c']->SetParent(&parent);
    // Takes the object out of its parent's list at once, without waiting for the end of a frame.
    // The order goes from d, f, a, c to d, a, c.
    DestroyNow(*child['f']);
    EXPECT_EQ(parent.ChildCount(), 3);
    EXPECT_EQ(child['a']->SiblingIndex(), 1);

    // An index past the end means the last place, giving a, c, d; moving c to the front then gives
    // c, a, d.
    child['d']->SetSiblingIndex(9);
    child['c']->SetSiblingIndex(0);
    child['a']->SetParent(nullptr);
    EXPECT_THAT(parent.Children(), ElementsAre(child['c'], child['d']));
}

TEST_F(SceneTest, WaitsEndWhenTheyShouldAtTimeScaleZero) {
    Time::SetScale(0);
    Component& host = NewHost();
    host.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
    host.StartRoutine(NoteAfter(Seconds(0), "zero"));
    host.StartRoutine(NoteAfter(Seconds(0.01f), "game time"));
    host.StartRoutine(NoteAfter(NextFrame(), "frame"));
    host.StartRoutine(NoteAfter(RealSeconds(1), "real second"));
    host.StartRoutine(NoteAfter(RealSeconds(0), "at once"));
    // A real wait of zero does not suspend, so its note comes while the routine is being started.
    // A game wait of zero still takes a frame, even at time scale zero.
    EXPECT_THAT(TakeEvents(), ElementsAre("at once"));
    Step(59);
    EXPECT_THAT(TakeEvents(), ElementsAre("zero", "frame", "end of frame"));
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("real second"));
    Time::SetScale(1);
    Step();
    // One frame of 1/60 s is longer than the 0.01 s waited for.
    EXPECT_THAT(TakeEvents(), ElementsAre("game time"));
}

TEST_F(SceneTest, ARoutineCanEndItselfAndItsSiblings) {
    RoutineHandle handle;
    const std::function<void(Component&)> endings[] = {
        [](Component& host) {
            host.Owner().SetActive(false);
            host.Owner().SetActive(true);
        },
        [](Component& host) { host.StopAllRoutines(); },
        [](Component& host) { DestroyNow(host.Owner()); },
    };
    // Each ending runs inside the first routine, before the sibling's turn in the same frame, so
    // neither may leave a note. After the third the host is gone, which is why only the handle is
    // asked.
    for (const auto& ending : endings) {
        Component& host = NewHost();
        handle = host.StartRoutine(CallAndGoOn([&] { ending(host); }));
        host.StartRoutine(NoteAfter(NextFrame(), "sibling"));
        Step(2);
        EXPECT_THAT(TakeEvents(), IsEmpty());
        EXPECT_FALSE(handle.IsRunning());
    }
    handle = NewHost().StartRoutine(CallAndGoOn([&] { handle.Stop(); }));
    Step(2);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(SceneTest, AConditionThatThrowsOrStopsItsRoutineEndsIt) {
    Component& host = NewHost();
    int calls = 0;
    // The first answer is false and the second throws. Exactly one logged error after three frames
    // shows that the condition is not asked again.
    const std::function<bool()> throwing = [&] { return ++calls > 1 ? throw std::runtime_error("no answer") : false; };
    host.StartRoutine(NoteAfter(Until(throwing), "threw"));
    Step(3);
    EXPECT_EQ(Logged(LogLevel::Error, "no answer"), 1);

    RoutineHandle handle;
    // The second call stops the routine and also answers that the wait is over; the stop has to
    // win, so no note appears.
    const auto stopping = [&, first = true]() mutable {
        handle.Stop();
        return !std::exchange(first, false);
    };
    handle = host.StartRoutine(NoteAfter(Until(stopping), "stopped"));
    Step();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(SceneTest, NestedRoutinesPassErrorsOutwards) {
    NewHost().StartRoutine(Nest(2));
    Step(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("2", "1"));
    // The error passes through several levels but is logged once, where it leaves the outermost
    // routine.
    EXPECT_EQ(Logged(LogLevel::Error, "deep trouble"), 1);
}

} // namespace
