/*
 * Gives the advert tests a started set of services, a player whose counts they can set and read,
 * and shorthands for time, the background and the closing of adverts. Tests call StartAds first
 * and then request adverts, whose callbacks leave their names in answers.
 */
#pragma once

#include <optional>

#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "services/RemoteConfigHandler.hpp"
#include "services/ServicesTypes.hpp"
#include "services/ads/AdAudience.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "support/AnalyticsSpy.hpp"
#include "support/ServicesTest.hpp"

struct TestPlayer final : Object, AdAudience {
    // Attaches itself on construction, so the advert code reads the segment and counts from here;
    // tests change the public fields directly.
    TestPlayer() { Attach(*this); }

    int TestSegment() const override { return segment; }
    bool IsTest() const override { return isTest; }
    Watched AdsWatched() const override { return watched; }
    void CountRewarded() override { ++watched.rewarded; }
    void CountInterstitial() override { ++watched.interstitials; }

    int segment = Segment1330::Id;
    bool isTest = false;
    Watched watched;
};

class AdsFixture : public ServicesTest {
protected:
    AdsFixture() { RegisterServicesTypes(); }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static AdvertisementManager& Provider() { return *AdvertisementManager::Instance(); }

    // As start-up does; afterwards everything that can load has loaded.
    void StartAds() {
        BaseTracking::Instance()->Init();
        Provider().LoadAds();
        Ads().Init();
        RemoteConfigHandler::CheckApp();
        Step(10);
    }

    // One long frame.
    void Skip(double realSeconds) { engine->Step(realSeconds); }

    // The machine sleeps: the calendar goes on, while the frame pacer's clock, and so real time, stands still.
    void Sleep(double seconds) {
        Time::SetCalendar(Time::UnixSeconds() + seconds);
        // The frame lets the services notice the new calendar time. Negative seconds set the
        // calendar back.
        Step();
    }

    void StayInBackground(double realSeconds) {
        Application::SetPaused(PauseCause::Background, true);
        // The whole stay passes in one frame while paused; the two frames after the return give an
        // app-open advert time to appear.
        Skip(realSeconds);
        Application::SetPaused(PauseCause::Background, false);
        Step(2);
    }

    void CloseAd() {
        TapOverlay("Ad.close");
        Step(3);
    }

    // Each outcome notes a different name, so answers shows which callback ran and how often.
    void RequestVideo() { Ads().ShowRewardVideo("Shop", "Free", Note("finish"), Note("failed"), Note("skipped")); }

    void WatchVideo() {
        RequestVideo();
        // The video plays for 5.1 seconds before it is closed. Unlike InterstitialShows, this
        // leaves earlier notes in answers.
        RunFor(5.1);
        CloseAd();
    }

    // Closes it if it does.
    bool InterstitialShows(const char* location = "") {
        // Drops the notes of earlier requests, so the check below sees this one alone.
        answers.clear();
        Ads().ShowInterstitialAds(location, "", Note("done"));
        const bool shown = LocalServices::Overlay() == "interstitial";
        if (shown) CloseAd();
        // The callback must come exactly once, whether the advert was shown and closed or did not
        // show at all.
        EXPECT_THAT(answers, testing::ElementsAre("done"));
        return shown;
    }

    // Adds `name` to `answers`.
    AdCallback Note(std::string name) {
        // The name is copied into the callback, but the fixture is held by pointer and has to
        // outlive it.
        return [this, name] { answers.push_back(name); };
    }

    AnalyticsSpy analytics;
    // Members are built before the constructor's body runs, so the player is attached before the
    // service types are registered.
    TestPlayer player;
    std::vector<std::string> answers;
};
