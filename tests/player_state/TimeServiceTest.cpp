/*
 * Checks the time helpers under the engine's simulated frames: a countdown, a bar that drains,
 * timers that live across scenes, and the network time read from a web server's Date header. For
 * the last, loopback servers play both sites, and their request counts show whether the second was
 * asked.
 */
#include "engine/core/Setting.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "player_state/PlayerStateTypes.hpp"
#include "player_state/time/TimeCoolDown.hpp"
#include "player_state/time/TimeHelper.hpp"
#include "player_state/time/TimeManager.hpp"
#include "player_state/time/TimeValid.hpp"
#include "support/EngineTest.hpp"
#include "support/LoopbackServer.hpp"

namespace {

using TimeServiceTest = EngineTest;

TEST_F(TimeServiceTest, ACoolDownBorrowsAsAClockDoes) {
    TimeCoolDown left(1, 0, 1);
    // One hour and one second is 3601 seconds. The countdown is not finished on reaching 0; it
    // takes one more CoolDownSec.
    for (int seconds = 3601; seconds >= 0; --seconds) {
        ASSERT_EQ(left.GetSecondTime(), seconds);
        ASSERT_FALSE(left.IsFinishCount());
        left.CoolDownSec();
    }
    EXPECT_TRUE(left.IsFinishCount());
}

TEST_F(TimeServiceTest, ABarDrainsOnGameTimeAndCallsBackOnce) {
    RegisterPlayerStateTypes();
    WriteContent("Bar.json", R"({"components": {"Image": {}, "TimeValid": {"time": "#"}}})");
    TimeValid& bar = Instantiate(*Resources::Load<TimeValid>("Bar"));
    int calls = 0;
    bar.OnShow(2, [&] { ++calls; });
    Time::SetScale(0.5f);
    RunFor(3);
    // Three real seconds at half speed are 1.5 game seconds, leaving 0.5 of 2, a quarter of the
    // bar.
    EXPECT_NEAR(bar.Owner().Get<Image>()->fillAmount, 0.25, 0.01);
    EXPECT_EQ(calls, 0);
    RunFor(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeServiceTest, TimersOutliveScenesAndLeaveNothingBehind) {
    using namespace TimeHelper;
    WriteContent("Scenes/Next.json", R"({"objects": []})");
    int once = 0;
    int beats = 0;
    EXPECT_EQ(SetTimer([] {}, 0), NoTimer);
    EXPECT_EQ(SetRepeatTimer(nullptr, 1), NoRepeatTimer);
    // One-shot and repeating timers share one run of numbers, and the two refused calls above use
    // none up. This timer is 1, the killed one 2 and the repeating one 3, the number that beat
    // relies on.
    EXPECT_EQ(SetTimer([&] { ++once; }, 1), 1);
    KillTimer(SetTimer([&] { once += 10; }, 1));
    const auto beat = [&] {
        // The timer is killed from inside its own callback, and the five seconds run below leave
        // room for further beats if that failed.
        if (++beats == 3) KillTimer(3);
    };
    EXPECT_EQ(SetRepeatTimer(beat, 1), 3);

    LoadScene("Next");
    RunFor(5);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(beats, 3);
    // The timers must not put an object of their own into the new scene.
    EXPECT_TRUE(Scenes::Roots().empty());
}

TEST_F(TimeServiceTest, TheTimeComesOnlyFromAWellFormedDateHeader) {
    const auto dated = [](int status, std::string date) {
        return LoopbackServer::Response(status, "", "Date: " + date + "\r\n");
    };
    const std::string good = dated(200, "Tue, 05 Mar 2024 10:00:00 GMT");
    // The refusal carries a valid date one day earlier, so taking the time from it would show in
    // currentTime.
    const std::string refusal = dated(503, "Mon, 04 Mar 2024 10:00:00 GMT");
    struct Case {
        std::string first, second;
        bool succeeds;
        int secondRequests;
    };
    // The second site is asked only after a refusal by status. An answer that is not HTTP, or a
    // 200 whose date is absent, malformed or impossible, ends the attempt without a second
    // request.
    const Case cases[] = {
        {good, refusal, true, 0},
        {refusal, good, true, 1},
        {refusal, refusal, false, 1},
        {"not a web server", good, false, 0},
        {LoopbackServer::Response(200, ""), good, false, 0},
        {dated(200, "yesterday"), good, false, 0},
        {dated(200, "Sat, 31 Feb 2024 10:00:00 GMT"), good, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.first);
        Relaunch();
        const LoopbackServer first(test.first);
        const LoopbackServer second(test.second);
        Settings::Set("time.firstSite", first.Url());
        Settings::Set("time.secondSite", second.Url());
        const TimeManager& manager = *TimeManager::Instance();
        RunFor(0.5);
        EXPECT_EQ(manager.check, test.succeeds);
        EXPECT_EQ(manager.currentTime, test.succeeds ? DateTime::FromUnix(1'709'632'800) : DateTime());
        EXPECT_EQ(second.Requests(), test.secondRequests);
    }
    // Two of the seven cases succeed, and the log count carries on across the relaunches.
    EXPECT_EQ(Logged(LogLevel::Info, "Current time "), 2);
}

} // namespace
