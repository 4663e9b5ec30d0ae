#include <optional>

#include "AdsFixture.hpp"
#include "EmptyAdsClient.hpp"

// Every advert clock measures the time the player has lived through: real time and the machine's sleeps, never the
// calendar's set-backs, and whether or not anything asks while they last.

namespace {

using LocalServices::Overlay;

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

enum class Span {
    FirstInterstitial, // the cooldowns before any close
    AfterInterstitial,
    AfterVideo,       // the provider's cooldown after a rewarded video
    VideoBlock,       // the facade's block after one
    BackgroundStay,   // spent in the background, before an app-open advert on return
    CollapsibleId,    // between fresh collapsible request ids
    AppOpenFreshness, // of the app-open advert loaded at start
    LaunchAppOpen,    // the background stay before any
};

// A stretch of time awake, or asleep: then only the calendar moves, and a negative sleep sets it back.
struct Passage {
    bool asleep;
    double seconds;
};

constexpr Passage Awake(double seconds) {
    return {false, seconds};
}

constexpr Passage Asleep(double seconds) {
    return {true, seconds};
}

constexpr Passage SetBack(double seconds) {
    return {true, -seconds};
}

struct SpanCase {
    const char* name;
    Span span;
    std::vector<Passage> passages;
    // The span has run out: an interstitial or an app-open advert shows, or a fresh id is asked for. An app-open
    // advert's freshness is over when none shows.
    bool over;
    const char* remoteValues = "{}";
};

constexpr const char* TwoDayCooldowns =
    R"({"time_inter_cooldown": 172800, "time_reward_cooldown": 172800, "time_app_open_ads_cooldown": 172800})";

const SpanCase Cases[]{
    {"AnInterstitialSetBack10sAfter5sAsked16sLater", Span::AfterInterstitial, {Awake(5), SetBack(10), Awake(16)}, true},
    {"AnInterstitialSetBack10sAfter5sAsked9sLater", Span::AfterInterstitial, {Awake(5), SetBack(10), Awake(9)}, false},
    {"AnInterstitialSetBackAnHourAskedAnHourAnd5sLater",
     Span::AfterInterstitial,
     {SetBack(Hour), Awake(Hour + 5)},
     true},
    {"AnInterstitialSetBackAnHourThenA16sSleep", Span::AfterInterstitial, {SetBack(Hour), Asleep(16)}, true},
    {"AVideoSetBackAnHourThenA16sSleep", Span::AfterVideo, {SetBack(Hour), Asleep(16)}, true},
    {"AVideosBlockSetBackAnHourThenAn11sSleep", Span::VideoBlock, {SetBack(Hour), Asleep(11)}, true},
    {"AVideosBlockSetBackAnHourThen9sAwake", Span::VideoBlock, {SetBack(Hour), Awake(9)}, false},
    {"ABackgroundStaySetBackAnHourThenAn11sSleep", Span::BackgroundStay, {SetBack(Hour), Asleep(11)}, true},
    {"ABackgroundStaySetBackAnHourThen9sAway", Span::BackgroundStay, {SetBack(Hour), Awake(9)}, false},
    {"ACollapsibleIdSetBack100sAsked200sLater", Span::CollapsibleId, {SetBack(100), Awake(200)}, true},
    {"ACollapsibleIdSetBack100sAsked100sLater", Span::CollapsibleId, {SetBack(100), Awake(100)}, false},
    {"AnAppOpenAdvertSetBackADayThenADaysSleep", Span::AppOpenFreshness, {SetBack(Day), Asleep(Day)}, true},
    {"AnAppOpenAdvert25hOldThenSetBackADay", Span::AppOpenFreshness, {Awake(25 * Hour), SetBack(Day)}, true},
    {"AnAppOpenAdvert5hAsleepThenSetBackADay", Span::AppOpenFreshness, {Asleep(5 * Hour), SetBack(Day)}, true},
    {"AnAppOpenAdvertSetBackADayThen3hAwake", Span::AppOpenFreshness, {SetBack(Day), Awake(3 * Hour)}, false},
    {"TheFirstInterstitialAfterASetBackOfTwoDays", Span::FirstInterstitial, {SetBack(2 * Day)}, true},
    {"TheFirstInterstitialWithCooldownsOfTwoDays", Span::FirstInterstitial, {}, true, TwoDayCooldowns},
    {"TheLaunchAppOpenAdvertWithACooldownOfTwoDays", Span::LaunchAppOpen, {SetBack(2 * Day)}, true, TwoDayCooldowns},
};

void PrintTo(const SpanCase& which, std::ostream* out) {
    *out << which.name;
}

class AdClocksTest : public AdsFixture, public testing::WithParamInterface<SpanCase> {
protected:
    // The first return from the background only arms app-open adverts.
    void Begin(Span span) {
        switch (span) {
            case Span::AfterInterstitial: ASSERT_TRUE(InterstitialShows()); break;
            case Span::AfterVideo:
            case Span::VideoBlock: WatchVideo(); break;
            case Span::BackgroundStay:
                StayInBackground(1);
                Application::SetPaused(PauseCause::Background, true);
                Step();
                break;
            case Span::AppOpenFreshness: StayInBackground(1); break;
            case Span::CollapsibleId:
                client.emplace();
                Ads().LoadBannerAds();
                break;
            case Span::FirstInterstitial:
            case Span::LaunchAppOpen: break;
        }
    }

    void Pass(const std::vector<Passage>& passages) {
        for (const Passage& passage : passages) passage.asleep ? Sleep(passage.seconds) : Skip(passage.seconds);
    }

    bool IsOver(Span span) {
        switch (span) {
            case Span::FirstInterstitial:
            case Span::AfterInterstitial:
            case Span::AfterVideo: return InterstitialShows();
            case Span::VideoBlock: return Ads().CanWatchInterstitialAds();
            case Span::BackgroundStay:
                Application::SetPaused(PauseCause::Background, false);
                Step(2);
                return Overlay() == "appOpen";
            case Span::CollapsibleId:
                Ads().LoadBannerAds();
                return client->requests.back().extras.contains("collapsible_request_id");
            case Span::AppOpenFreshness: StayInBackground(11); return Overlay() != "appOpen";
            case Span::LaunchAppOpen: Ads().ShowAppOpenAds({}); return Overlay() == "appOpen";
        }
        return false;
    }

    std::optional<EmptyAdsClient> client;
};

TEST_P(AdClocksTest, MeasureTheTimeLivedThrough) {
    const SpanCase& which = GetParam();
    ServeRemoteValues(which.remoteValues);
    StartAds();
    Begin(which.span);
    Pass(which.passages);
    EXPECT_EQ(IsOver(which.span), which.over);
}

INSTANTIATE_TEST_SUITE_P(, AdClocksTest, testing::ValuesIn(Cases), [](const auto& info) { return info.param.name; });

} // namespace
