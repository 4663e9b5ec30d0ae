/*
 * Covers the app-open unit tiers, the banner with its collapsible and mediation forms, the
 * rectangle and paid revenue. Where the requests themselves matter, a test puts EmptyAdsClient in
 * place before starting the adverts and reads its lists. Elsewhere it asks the local services what
 * is on the screen and where. The banner and the rectangle depend on each other, so the order of
 * show and hide calls is part of what is checked.
 */
#include "AdsFixture.hpp"
#include "EmptyAdsClient.hpp"
#include "engine/ui/Pointer.hpp"
#include "sdk/AttributionClient.hpp"
#include "services/ads/AdmobManager.hpp"

namespace {

using LocalServices::Banner;
using LocalServices::Rectangle;
using LocalServices::SetFailing;
using testing::ElementsAre;

using MobileAdsTest = AdsFixture;

TEST_F(MobileAdsTest, AppOpenLoadsWalkDownThreeTiersAndStop) {
    EmptyAdsClient client;
    Settings::Set("ads.appOpenUnitHigh", "high");
    Settings::Set("ads.appOpenUnitMid", "mid");
    Settings::Set("ads.appOpenUnitDefault", "default");
    StartAds();
    // Long enough to show that no fourth request follows the last tier.
    RunFor(10);
    EXPECT_THAT(client.appOpenUnits, ElementsAre("high", "mid", "default"));
    AdmobManager::Instance().LoadOpenAppAd();
    // The client answers with no advert inside the call, yet "high" is still the last entry: the
    // move to the next tier does not happen within the same call.
    EXPECT_EQ(client.appOpenUnits.back(), "high");
}

TEST_F(MobileAdsTest, AnAppOpenAdvertThatFailsToAppearDoesNotCostTheNextOne) {
    StartAds();
    StayInBackground(1);
    LocalServices::SetFailing(ServiceFault::AppOpenShow);
    StayInBackground(11);
    // Gives the failed advert time to be dealt with while the fault is still on.
    Step(3);
    LocalServices::SetFailing(ServiceFault::AppOpenShow, false);
    StayInBackground(11);
    EXPECT_EQ(LocalServices::Overlay(), "appOpen");
}

TEST_F(MobileAdsTest, ACollapsibleRequestGetsAFreshIdOncePerInterval) {
    EmptyAdsClient client;
    StartAds();
    // Loads fall at 0, 60 and 130 seconds. The first gets an id, the second comes too soon and
    // carries the collapsible entry alone, and the third gets a new id.
    for (const double wait : {60, 70, 0}) {
        Ads().LoadBannerAds();
        Skip(wait);
    }
    ASSERT_EQ(client.requests.size(), 3u);
    EXPECT_THAT(client.requests[1].extras, ElementsAre(testing::Pair("collapsible", "bottom")));
    const std::string first = client.requests[0].extras.at("collapsible_request_id");
    EXPECT_EQ(first.size(), 36u);
    EXPECT_NE(client.requests[2].extras.at("collapsible_request_id"), first);
}

TEST_F(MobileAdsTest, AFreshCollapsibleIdFollowsASleepOfTheInterval) {
    EmptyAdsClient client;
    StartAds();
    // The second sleep follows a calendar set back a day, which must not hold the next id back for a day.
    for (const double setBack : {0, -24 * 3600}) {
        Ads().LoadBannerAds();
        // In the second round the calendar then stands 86400 - 120 = 86280 seconds before the last
        // id, so an interval measured by the calendar alone would not have passed.
        Sleep(setBack);
        Sleep(120);
        Ads().LoadBannerAds();
        ASSERT_EQ(client.requests.size(), setBack == 0 ? 2u : 4u);
        EXPECT_TRUE(client.requests.back().extras.contains("collapsible_request_id")) << setBack;
    }
}

TEST_F(MobileAdsTest, TheRectangleTakesTheBannersPlaceButNotInTheVariant) {
    StartAds();
    Ads().LoadBannerAds();
    Provider().ShowMREC(true);
    EXPECT_EQ(Rectangle(), "top");
    EXPECT_EQ(Banner(), "none");
    Provider().ShowMREC(false);
    Step();
    // 300 x 250 on a screen of 360 x 640, at 1.5 pixels each.
    EXPECT_TRUE(UiPointer::HitTest({47, 373}));
    // The rectangle measures 450 x 375 pixels, centred on a width of 540. Its left edge is at (540
    // - 450) / 2 = 45 and its top at 375, counted from the bottom, so each point lies 2 pixels off
    // an edge.
    EXPECT_FALSE(UiPointer::HitTest({43, 373}) || UiPointer::HitTest({47, 377}));
    Provider().HideMREC();
    EXPECT_EQ(Rectangle(), "none");
    EXPECT_EQ(Banner(), "bottom");

    player.segment = Segment1331::Id;
    analytics.Take();
    // In this segment the rectangle stays away, and hiding it brings the banner up at the top
    // instead.
    Provider().ShowMREC(false);
    EXPECT_EQ(Rectangle(), "none");
    Provider().HideMREC();
    Step();
    EXPECT_TRUE(UiPointer::HitTest({270, 887}));
    // The banner's lower edge is at 885, which is 75 pixels, or 50 units at 1.5 each, below the
    // top of 960.
    EXPECT_FALSE(UiPointer::HitTest({270, 883}));
    EXPECT_THAT(analytics.Take(), ElementsAre(R"(ad_banner_closed location="" button_name="")",
                                              R"(ad_bannner_top location="top" button_name="")"));
}

// One setting of the remote switches and load faults, with whether the mediation banner is
// expected. The printed name becomes the name of the test case.
struct BannerCase {
    const char* name;
    const char* remoteValues;
    bool collapsibleFails;
    bool hiddenMeanwhile;
    bool mediationBanner;

    friend std::ostream& operator<<(std::ostream& out, const BannerCase& test) { return out << test.name; }
};

class BannerTest : public AdsFixture, public testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, TheMediationBannerStandsInOnlyWhenWantedAndAllowed) {
    ServeRemoteValues(GetParam().remoteValues);
    SetFailing(ServiceFault::CollapsibleBannerLoad, GetParam().collapsibleFails);
    StartAds();
    // The second load tells set-up from display: one request event, but an impression for each
    // load.
    for (int load = 0; load < 2; ++load) {
        Ads().LoadBannerAds();
        if (GetParam().hiddenMeanwhile) Ads().DestroyBannerAds();
        Step(3);
    }
    const int shown = GetParam().mediationBanner;
    EXPECT_EQ(Banner(), shown ? "bottom" : "none");
    EXPECT_EQ(analytics.Count("ad_banner_request"), shown) << "it is set up once";
    EXPECT_EQ(analytics.Count("ad_banner_impress"), 2 * shown);
}

INSTANTIATE_TEST_SUITE_P(
    , BannerTest,
    testing::Values(BannerCase{"CollapsibleOff", R"({"collapsible_banner_enabled": false})", false, false, true},
                    BannerCase{"Fallback", "{}", true, false, true},
                    BannerCase{"FallbackOff", R"({"collapsible_banner_fallback_enabled": false})", true, false, false},
                    BannerCase{"NoLongerWanted", "{}", true, true, false}),
    testing::PrintToStringParamName());

TEST_F(MobileAdsTest, APaidValueIsReportedInWholeUnits) {
    struct Spy final : AttributionClient {
        void TrackEvent(std::string) override {}
        void TrackAdRevenue(AdRevenue revenue) override { last = revenue; }
        AdRevenue last;
    } attribution;
    AdmobManager::HandlePaidEvent(attribution, {1234, "USD"});
    // The amount comes in millionths of the currency unit: 1234 / 1,000,000 = 0.001234.
    EXPECT_NEAR(attribution.last.revenue.value(), 0.001234, 1e-9);
    EXPECT_EQ(attribution.last.currency, "USD");
}

} // namespace
