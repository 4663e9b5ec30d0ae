/*
 * Exercises two event hubs: a set of free functions keyed by EventId, and a Tovarin singleton
 * keyed by EventID whose listeners can be tied to a component. Each test registers lambdas that
 * write to a local string or counter, sends events and compares the trace, with the error log
 * showing what the hub refused or caught.
 */
#include "foundation/events/EventDispatcher.hpp"
#include "foundation/events/TovarinEventDispatcher.hpp"
#include "support/EngineTest.hpp"

using EventDispatcherTest = EngineTest;

TEST_F(EventDispatcherTest, AStaticEventLastsUntilItsLastCallbackIsRemoved) {
    using namespace Utils::Events::EventDispatcher;
    std::string heard;
    const Connection a = Register(EventId::CreepDies, [&](const std::any&) { heard += 'a'; });
    const Connection b =
        Register(EventId::CreepDies, [&](const std::any& data) { heard += std::any_cast<char>(data); });
    // Both callbacks hear this push, giving "ab"; after the first is removed, the next push adds
    // only "c".
    Push(EventId::CreepDies, 'b');
    RemoveCallback(EventId::CreepDies, a);
    Push(EventId::CreepDies, 'c');
    RemoveCallback(EventId::CreepDies, b);
    // Removing the last callback removed the event itself, so this push and the RemoveEvent after
    // it each log an error.
    Push(EventId::CreepDies);
    RemoveEvent(EventId::CreepDies);

    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(Logged(LogLevel::Error, "Can not push. The event CreepDies not exist."), 1);
    EXPECT_EQ(Logged(LogLevel::Error, "Can not remove event. The event CreepDies not exist."), 1);
}

TEST_F(EventDispatcherTest, AListenerThatThrowsAnythingIsDroppedAndOneAddedMeanwhileWaits) {
    Tovarin::EventDispatcher& hub = *Tovarin::EventDispatcher::Instance();
    std::string heard;
    // This listener adds another and then throws. The new one must sit out the running post, and
    // the thrower must be gone by the second, so "late" is heard once and its error is logged
    // once.
    hub.RegisterListener(EventID::ChangeGold, [&](Component*, const std::any&) {
        hub.RegisterListener(EventID::ChangeGold, [&](Component*, const std::any&) { heard += "late "; });
        throw std::runtime_error("broken listener");
    });
    hub.RegisterListener(EventID::ChangeGold, [&](Component*, const std::any&) { heard += "second "; });
    hub.RegisterListener(EventID::ChangeGold, [](Component*, const std::any&) { throw 42; });
    hub.PostEvent(EventID::ChangeGold, nullptr);
    hub.PostEvent(EventID::ChangeGold, nullptr);

    EXPECT_EQ(heard, "second second late ");
    EXPECT_EQ(Logged(LogLevel::Error, "broken listener"), 1);
    EXPECT_EQ(Logged(LogLevel::Error, "not a std::exception"), 1);
}

TEST_F(EventDispatcherTest, AListenerEndsWithItsTarget) {
    using namespace Tovarin;
    Component& target = SceneObject::Create("Target").Add<Component>();
    int calls = 0;
    // The weights tell the posts apart: 1 is the post with a sender, while 101 would mean that the
    // later post without one still reached the listener of the destroyed target.
    EventDispatcherExtension::RegisterListener(target, EventID::ChangeGem,
                                               [&](Component* sender, const std::any&) { calls += sender ? 1 : 100; });
    EventDispatcherExtension::PostEvent(target, EventID::ChangeGem);
    DestroyNow(target.Owner());
    EventDispatcher::Instance()->PostEvent(EventID::ChangeGem, nullptr);
    EXPECT_EQ(calls, 1);

    EventDispatcher::Instance()->RemoveRedundancies();
    EXPECT_EQ(EventDispatcher::Instance()->ListenerCount(), 0);
}
