/*
 * Exercises rotations, signals, random streams, parallel jobs, settings, clocks and pointer input.
 * Tests on CoreTest run frames through the EngineTest fixture, while the others call their subject
 * directly. Settings, Random, Time and Input are reached through static calls, so what one step
 * sets is what the following steps read, and the order within a test matters.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Jobs.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Setting.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "support/EngineTest.hpp"

namespace {

using CoreTest = EngineTest;

const Setting<float> Patience{"test.patience", 2, [](const float& seconds) { return seconds >= 0; }};

TEST(Math, RotationsFollowTheConventions) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * Direction::Forward, Direction::Right), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * Direction::Forward, -Direction::Up), 1e-6f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.1f);
    // Read angles come back from 0 up to 360, so a yaw of -142.5 reads as 217.5 and a pitch of -10
    // as 350. At a pitch of 90, yaw and roll turn about the same axis, and the reading must still
    // give the yaw of 35.
    const std::pair<Vec3, Vec3> readings[] = {
        {{55, -142.5f, 0}, {55, 217.5f, 0}}, {{-10, 20, 30}, {350, 20, 30}}, {{90, 35, 0}, {90, 35, 0}}};
    for (const auto& [given, read] : readings) EXPECT_LT(Distance(EulerAngles(Euler(given)), read), 0.01f);
}

TEST(Signal, ARaiseKeepsItsListButSkipsTheDead) {
    Signal<> signal;
    std::string heard;
    auto owner = std::make_unique<Object>();
    Connection second{};
    signal.Connect([&] {
        owner.reset();
        signal.Disconnect(second);
        signal.Connect([&] { heard += "late "; });
    });
    second = signal.Connect([&] { heard += "second "; });
    signal.Connect(*owner, [&] { heard += "dead "; });
    // The first raise still calls "second", disconnected while it runs, but skips the listener
    // whose owner has died. "late" joined too late for it and is heard in the second raise.
    signal();
    signal();
    EXPECT_EQ(heard, "second late ");
}

TEST(Random, IntegerRangesExcludeTheUpperEnd) {
    RandomStream stream(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(Random, ABranchFollowsTheSeedAndLeavesTheGamesNumbersAsTheyAre) {
    const auto draws = [](std::uint64_t seed, bool branched) {
        Random::Seed(seed);
        const std::uint64_t branch = branched ? Random::Branch(5).Next() : 0;
        return std::pair(branch, Random::Range(0, 1 << 30));
    };
    // Taking a branch must not advance the shared stream, so the next shared number is the same
    // with or without it.
    EXPECT_EQ(draws(3, true).second, draws(3, false).second);
    EXPECT_EQ(draws(3, true), draws(3, true));
    EXPECT_NE(draws(3, true).first, draws(4, true).first);
    Random::Seed(3);
    EXPECT_NE(Random::Branch(5).Next(), Random::Branch(6).Next());
    Random::Seed(1);
}

TEST_F(CoreTest, JobsVisitEveryItemOnce) {
    std::vector<int> visits(Jobs::InlineLimit * 3);
    Jobs::ParallelFor(visits.size(), 10, [&](std::size_t i) { ++visits[i]; });
    EXPECT_THAT(visits, testing::Each(1));
}

TEST_F(CoreTest, SettingsRefuseWhatTheyCannotTake) {
    Settings::Set("test.patience", "0.5");
    // "-1" fails the setting's own check, and so would a parsed "nan", since comparing NaN with 0
    // is false. A refused value leaves 0.5 in place.
    for (const char* bad : {"-1", "soon", "nan", ""}) EXPECT_THROW(Settings::Set("test.patience", bad), FatalError);
    EXPECT_THROW(Settings::Set("test.patients", "1"), FatalError);
    EXPECT_EQ(Patience.Get(), 0.5f);
    Relaunch();
    EXPECT_EQ(Patience.Get(), 2);
}

TEST_F(CoreTest, TheLivedClockTakesTheCalendarsLeapsAheadButNeverGoesBack) {
    const double launch = Time::LivedNow();
    RunFor(2);
    Time::SetCalendar(Time::UnixSeconds() + 3600); // a sleep
    Time::SetCalendar(Time::UnixSeconds() - 7200); // a set-back
    // The frame loop reads the calendar a moment after its own clock.
    Time::SetCalendar(Time::UnixSeconds() + 0.002);
    // 2 seconds run plus the leap of 3600; the set-back takes nothing away, and the tolerance
    // absorbs the 0.002.
    EXPECT_NEAR(Time::LivedNow() - launch, 3602, 0.01);
    Time::SetCalendar(Time::UnixSeconds() + 7200);
    EXPECT_NEAR(Time::LivedNow() - launch, 10802, 0.01) << "putting the calendar right is a leap like any other";
}

TEST_F(CoreTest, ATapWithinOneFrameHasAPressAndARelease) {
    InputFeed::MoveFinger(4, {10, 10});
    InputFeed::MoveFinger(4, {50, 10});
    InputFeed::LiftFinger(4);
    // Press and release arrived before one step, so the release waits for the next frame, and the
    // position with it.
    Step();
    EXPECT_TRUE(Input::WasPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    Step();
    EXPECT_TRUE(Input::WasReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 10));

    Press({1, 1});
    InputFeed::CancelPress();
    // Letting go after a cancel must not count as a release.
    InputFeed::SetButton(PointerButton::Primary, false);
    Step();
    EXPECT_TRUE(Input::WasCancelled() && !Input::IsHeld() && !Input::WasReleased());
}

} // namespace
