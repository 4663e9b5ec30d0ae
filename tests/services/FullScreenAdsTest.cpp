/*
 * Plays rewarded videos, interstitials and app-open adverts and checks which answers their callers
 * get, in what order, and when the next advert may come. A request brings up an overlay, the
 * engine runs for as long as the advert should be watched, and closing it delivers the outcome
 * into the shared list of answers. The waiting rules are probed from both sides, with one check
 * just before a limit and one just after it. Remote values and the player's segment are set before
 * the adverts start.
 */
#include "AdsFixture.hpp"
#include "sdk/MediationClient.hpp"

namespace {

using LocalServices::Overlay;
using LocalServices::SetFailing;
using testing::ElementsAre;
using testing::IsEmpty;

class FullScreenAdsTest : public AdsFixture {
protected:
    // Goes to the background while the machine sleeps, and comes back.
    void SleepInBackground(double seconds) {
        // The pause gets a frame of its own before the sleep, so that the time away is measured
        // from before it. The two steps after the return leave room for an app-open advert to come
        // up.
        Application::SetPaused(PauseCause::Background, true);
        Step();
        Sleep(seconds);
        Application::SetPaused(PauseCause::Background, false);
        Step(2);
    }
};

TEST_F(FullScreenAdsTest, AWatchedVideoPausesTheGameAndPaysOnce) {
    StartAds();
    analytics.Take();
    RequestVideo();
    Step();
    const double gameTime = Time::Now();
    RunFor(20);
    // Game time stands still for the whole 20 seconds that the video is up.
    EXPECT_EQ(Time::Now(), gameTime);

    CloseAd();
    EXPECT_THAT(answers, ElementsAre("finish"));
    EXPECT_EQ(player.watched.rewarded, 1);
    EXPECT_EQ(Overlay(), "none") << "its own pause brings on no app-open advert";
    // The click's location and button, repeated by the events of this video. The ad_rv_request in
    // the list carries neither.
    const std::string from = R"( location="Shop" button_name="Free")";
    EXPECT_THAT(analytics.Take(),
                testing::UnorderedElementsAre("ad_rv_click" + from, "show_rewarded_ads", "ad_rv_eligible" + from,
                                              "ad_rv_impress" + from, "ad_rv_closed" + from,
                                              R"(ad_rv_request location="" button_name="")", "ad_rv_fill" + from,
                                              "ad_rv_success" + from));
}

TEST_F(FullScreenAdsTest, AVideoClosedEarlyFailsAndOneThatCannotShowStaysSilent) {
    StartAds();
    RequestVideo();
    // Too short for the reward, so closing counts as a skip and answers "failed". Six seconds are
    // enough in a later test.
    RunFor(4.5);
    CloseAd();
    EXPECT_THAT(answers, ElementsAre("failed"));
    EXPECT_EQ(analytics.Count("ad_rv_skip"), 1);

    SetFailing(ServiceFault::RewardedShow);
    RequestVideo();
    Step(3);
    // Still the one answer from the first video: a video that cannot show is tracked as
    // ad_rv_fail, but its caller hears nothing.
    EXPECT_THAT(answers, ElementsAre("failed"));
    EXPECT_EQ(analytics.Count("ad_rv_fail"), 1);
    EXPECT_EQ(player.watched.rewarded, 0);
    EXPECT_TRUE(Ads().HaveAds());
}

TEST_F(FullScreenAdsTest, OnlyTheFirstOutcomeOfAVideoCounts) {
    StartAds();
    RequestVideo();
    // The outcomes are fired by hand in the wrong order. Closed comes first and settles the
    // request as failed; neither the reward after it nor the real closing adds an answer.
    Sdk::Mediation().rewardedVideo.closed();
    Sdk::Mediation().rewardedVideo.rewarded();
    CloseAd();
    EXPECT_THAT(answers, ElementsAre("failed"));
}

TEST_F(FullScreenAdsTest, FailedLoadsAreRetriedEverySixSeconds) {
    Settings::Set("ads.available", "false");
    StartAds();
    analytics.Take();
    RequestVideo();
    EXPECT_THAT(analytics.Take(), ElementsAre(testing::StartsWith("ad_rv_click"), "show_rewarded_ads"));
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(InterstitialShows());

    // Holds the retries at 6 and 12 seconds, hence 2 for each kind. The further 6 seconds reach
    // 18.5, past the retry at 18, which finds adverts available again.
    RunFor(12.5);
    EXPECT_EQ(analytics.Count(R"(ad_retry location="RewardAds")"), 2);
    EXPECT_EQ(analytics.Count(R"(ad_retry location="InterAds")"), 2);
    Settings::Set("ads.available", "true");
    RunFor(6);
    EXPECT_TRUE(Ads().HaveAds());
    EXPECT_TRUE(InterstitialShows());
}

TEST_F(FullScreenAdsTest, ATesterIsRewardedAtOnceAndSeesNothing) {
    StartAds();
    player.isTest = true;
    RequestVideo();
    // The answer is there without a single step, and the view is not counted as a watched video.
    EXPECT_THAT(answers, ElementsAre("finish"));
    EXPECT_EQ(player.watched.rewarded, 0);
    analytics.Take();
    EXPECT_FALSE(InterstitialShows());
    EXPECT_THAT(analytics.Take(), IsEmpty());
}

TEST_F(FullScreenAdsTest, InterstitialsKeepTheirDistance) {
    ServeRemoteValues(R"({"time_inter_cooldown": "soon", "time_reward_cooldown": 30})");
    StartAds();
    EXPECT_TRUE(InterstitialShows());
    Skip(14.5);
    EXPECT_FALSE(InterstitialShows()) << "a cooldown that is no number is 15 seconds";
    // Brings the wait from 14.5 to 15.5 seconds, past the fallback of 15.
    Skip(1);
    EXPECT_TRUE(InterstitialShows());
    EXPECT_EQ(player.watched.interstitials, 2);

    WatchVideo();
    // Two limits follow a video. CanWatchInterstitialAds turns true between 9 and 11 seconds, but
    // an interstitial still waits for the served cooldown of 30: refused at 9 + 2 + 18 = 29, shown
    // at 31.
    Skip(9);
    EXPECT_FALSE(Ads().CanWatchInterstitialAds());
    Skip(2);
    EXPECT_TRUE(Ads().CanWatchInterstitialAds());
    Skip(18);
    EXPECT_FALSE(InterstitialShows());
    Skip(2);
    EXPECT_TRUE(InterstitialShows());
}

TEST_F(FullScreenAdsTest, TheVariantSeesInterstitialsOnlyWhenAStageEnds) {
    player.segment = Segment1331::Id;
    StartAds();
    EXPECT_FALSE(InterstitialShows(""));
    EXPECT_TRUE(InterstitialShows("LoseStage"));
    EXPECT_EQ(LocalServices::Banner(), "top");
    // The refused request leaves no impression, and the stage end is reported with the location
    // Battle.
    EXPECT_EQ(analytics.Count(R"(ads_impression ad_type="Intersititial" ad_location="Battle")"), 1);
}

TEST_F(FullScreenAdsTest, TheTenthAndTwentiethAdvertsAreReported) {
    StartAds();
    // The two counters are added up: 5 + 4 = 9, so the first video makes 10 and is reported, and
    // the second makes 11 and is not. Below, 10 + 9 = 19 and the interstitial makes 20.
    player.watched = {5, 4};
    WatchVideo();
    WatchVideo();
    EXPECT_EQ(analytics.Count("ads_complete"), 1);
    player.watched = {10, 9};
    Skip(60);
    InterstitialShows();
    EXPECT_EQ(analytics.Count("ads_complete_10"), 1);
    EXPECT_EQ(analytics.Count("ads_complete_20"), 1);
}

TEST_F(FullScreenAdsTest, NoOtherRequestOrLoadFailureSwallowsAnAnswer) {
    StartAds();
    Ads().ShowInterstitialAds("", "", Note("first"));
    Ads().ShowInterstitialAds("", "", Note("second"));
    RequestVideo();
    Sdk::Mediation().interstitial.loadFailed({});
    CloseAd();
    // One closing answers both interstitial requests, the latest first. The video asked for
    // meanwhile gets no answer, and the failed load does not disturb those waiting.
    EXPECT_THAT(answers, ElementsAre("second", "first"));

    answers.clear();
    Skip(60);
    RequestVideo();
    Ads().ShowInterstitialAds("", "", Note("behind the video"));
    RunFor(6);
    // By now the video has run long enough for its reward but is still open. A request made at
    // this point must be answered too, along with the one queued behind the video.
    Ads().ShowInterstitialAds("", "", Note("during the hand-over"));
    CloseAd();
    EXPECT_THAT(answers, testing::UnorderedElementsAre("finish", "behind the video", "during the hand-over"));
}

TEST_F(FullScreenAdsTest, AnAnswerArrivesWhenGameTimeStopsInTheFrameOfTheRequest) {
    StartAds();
    // With game time stopped, an answer that waited on the game clock would never arrive.
    Time::SetScale(0);
    EXPECT_TRUE(InterstitialShows());
}

TEST_F(FullScreenAdsTest, ClearActionDropsWhatIsPending) {
    StartAds();
    Ads().ShowInterstitialAds("", "", Note("done"));
    Ads().ClearAction();
    CloseAd();
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(FullScreenAdsTest, OnlyARealStayInTheBackgroundBringsAnAppOpenAdvert) {
    StartAds();
    Ads().ShowAppOpenAds(Note("first"));
    Ads().ShowAppOpenAds(Note("second"));
    RunFor(20);
    CloseAd();
    // Both requests share one advert, and both are answered when it closes, the latest first.
    EXPECT_THAT(answers, ElementsAre("second", "first"));

    StayInBackground(9);
    EXPECT_EQ(Overlay(), "none");
    // Nine seconds away are too few and eleven are enough.
    StayInBackground(11);
    EXPECT_EQ(Overlay(), "appOpen");
    RunFor(20);
    CloseAd();
    EXPECT_EQ(Overlay(), "none");

    // An empty callback is accepted. The 20 seconds would be long enough for a stay in the
    // background if the advert's own pause counted as one.
    Ads().ShowAppOpenAds({});
    RunFor(20);
    CloseAd();
    EXPECT_EQ(Overlay(), "none") << "its own pause is no stay in the background";
}

TEST_F(FullScreenAdsTest, TheAdvertsClocksCountTheTimeTheMachineSlept) {
    StartAds();
    EXPECT_TRUE(InterstitialShows());
    Sleep(16);
    EXPECT_TRUE(InterstitialShows()) << "the cooldown after an interstitial";
    WatchVideo();
    Sleep(11);
    EXPECT_TRUE(Ads().CanWatchInterstitialAds()) << "the block after a video";
    // 11 + 5 = 16 seconds since the video, past the cooldown of 15 that applies without remote
    // values.
    Sleep(5);
    EXPECT_TRUE(InterstitialShows()) << "the cooldown after a video";

    SleepInBackground(11);
    ASSERT_EQ(Overlay(), "appOpen") << "the stay in the background";
    RunFor(20);
    CloseAd();
    // The next advert must be ready first, or the check after the sleep would prove nothing.
    ASSERT_TRUE(Provider().IsReadyAppOpenAds());
    Sleep(4 * 3600);
    EXPECT_FALSE(Provider().IsReadyAppOpenAds()) << "an app-open advert's freshness";
}

TEST_F(FullScreenAdsTest, AnAppOpenRequestIsAnsweredWhenTheAdvertFailsOrHasExpired) {
    StartAds();
    SetFailing(ServiceFault::AppOpenShow);
    Ads().ShowAppOpenAds(Note("failed"));
    Step(3);
    // One minute short of four hours the advert is still ready; the minute after that ends it.
    Skip(4 * 3600 - 60);
    EXPECT_TRUE(Provider().IsReadyAppOpenAds());
    Skip(60);
    EXPECT_FALSE(Provider().IsReadyAppOpenAds());
    Ads().ShowAppOpenAds(Note("expired"));
    EXPECT_THAT(answers, ElementsAre("failed", "expired"));
}

} // namespace
