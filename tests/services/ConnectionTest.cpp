/*
 * Takes the consent form, the remote configuration and the offline overlay through success and
 * failure, using local services whose faults can be switched on. Relaunching between cases gives
 * each a fresh start, while the log keeps counting across them. The last test runs the services on
 * their own threads and waits for conditions instead of counting frames, checking that callbacks
 * still come in on the main thread.
 */
#include <thread>

#include "AdsFixture.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/device/Device.hpp"
#include "services/CMPManager.hpp"
#include "services/InternetChecker.hpp"

namespace {

using CorvidCMP::CMPManager::ShowConsentForm;
using LocalServices::Overlay;
using LocalServices::SetFailing;
using testing::ElementsAre;

class ConnectionTest : public ServicesTest {
protected:
    ConnectionTest() { RegisterServicesTypes(); }

    // Declines if the form comes up.
    std::vector<bool> ConsentAnswers() {
        std::vector<bool> answers;
        // The callback holds a reference to the local list, so it must not fire after this method
        // returns; the steps below give it time. Collecting into a list exposes a missing or a
        // repeated answer, which a plain flag would hide.
        ShowConsentForm([&answers](bool settled) { answers.push_back(settled); });
        Step(5);
        // With a fault, or when consent is not required, no form comes up and there is nothing to
        // tap.
        if (Overlay() == "consent") TapOverlay("Consent.decline");
        Step(5);
        return answers;
    }

    // Threads take the time they take, so this has no limit of its own.
    void Await(const std::function<bool()>& done) {
        // Stepping is what lets callbacks reach the main thread, so the loop must step and not
        // merely wait. A condition that never comes true keeps it running for good.
        for (; !done(); std::this_thread::yield()) engine->Step(0.001);
    }
};

TEST_F(ConnectionTest, TheConsentAnswerTellsWhetherTheFlowSettled) {
    using enum ServiceFault;
    for (const ServiceFault fault : {ConsentUpdate, ConsentFormLoad, ConsentFormShow}) {
        Relaunch();
        SetFailing(fault);
        EXPECT_THAT(ConsentAnswers(), ElementsAre(false));
    }
    // One line comes from the ConsentUpdate round. The load and show faults share the other
    // wording, which makes 2. A fault that outlived its relaunch would raise these counts.
    EXPECT_EQ(Logged(LogLevel::Error, "OnConsentInfoUpdated === Error: "), 1);
    EXPECT_EQ(Logged(LogLevel::Error, "OnConsentInfoUpdated === ConsentForm load error: "), 2);

    Relaunch();
    EXPECT_THAT(ConsentAnswers(), ElementsAre(true)) << "declining settles it too";
    Relaunch();
    Settings::Set("consent.required", "false");
    EXPECT_THAT(ConsentAnswers(), ElementsAre(true));
    EXPECT_EQ(Logged(LogLevel::Info, "ConsentStatus: NotRequired"), 1);
}

TEST_F(ConnectionTest, RemoteConfigurationSettlesOnEveryRoad) {
    using enum ServiceFault;
    // Each row holds a fault, the cooldown text read afterwards and the line logged. SocialInit
    // does not stop the served 20 from arriving, the three fetch faults leave the default 15, and
    // a failed dependency check leaves no value.
    const std::tuple<ServiceFault, std::string, std::string> roads[] = {
        {SocialInit, "20", "time_inter_cooldown: 20"},
        {ConfigFetch, "15", "Fetch failed for unknown reason"},
        {ConfigThrottled, "15", "Fetch throttled until "},
        {ConfigPending, "15", "Latest Fetch call still pending."},
        {DependencyCheck, "", "Remote configuration is unavailable: Missing"},
    };
    for (const auto& [fault, cooldown, line] : roads) {
        SCOPED_TRACE(line);
        Relaunch();
        ServeRemoteValues(R"({"time_inter_cooldown": 20})");
        SetFailing(fault);
        RemoteConfigHandler::CheckApp();
        // Even a failure is reported later than the call itself, and the relaunch must have
        // cleared the previous round's result.
        EXPECT_FALSE(RemoteConfigHandler::IsDone());
        EXPECT_TRUE(RunUntil(RemoteConfigHandler::IsDone, 1));
        EXPECT_EQ(RemoteConfigHandler::GetData(RemoteConfigKeys::TIME_INTER_COOLDOWN), cooldown);
        EXPECT_EQ(Logged(fault == DependencyCheck ? LogLevel::Error : LogLevel::Info, line), 1);
    }
}

TEST_F(ConnectionTest, GoingOfflineFreezesPlayUntilARetryFindsTheNetwork) {
    WriteContent("Scenes/Next.json", R"({"objects": []})");
    const InternetChecker& checker = Instantiate(*Resources::Load<InternetChecker>("Overlays/Offline"));
    SceneObject& retry = *checker.Owner().FindChild("Cover/Popup/Retry");
    // A scale other than 1 shows that the earlier value is restored, not a fixed one.
    Time::SetScale(2);
    Step();

    Device::OverrideReachability(false);
    LoadScene("Next");
    RunFor(1);
    TapObject(retry);
    Device::OverrideReachability(true);
    RunFor(1);
    // The retry was tapped while still offline. The network's return alone does not resume play;
    // that takes another tap.
    EXPECT_EQ(Time::Scale(), 0);

    // Changed while the overlay is open, this value is discarded: the successful retry brings back
    // the 2 from before the freeze.
    Time::SetScale(0.5f);
    TapObject(retry);
    EXPECT_TRUE(checker.IsOpen());
    RunFor(0.3);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FALSE(retry.IsActive());
}

// The one for the thread sanitizer: nothing runs in lockstep.
TEST_F(ConnectionTest, AnswersFromOtherThreadsArriveOnTheMainOne) {
    options.repeatable = false;
    UseDataFolder();
    ServeRemoteValues(R"({"segment": 1331})");
    int answers = 0;
    // Takes whatever arguments a callback passes, so one lambda serves all three requests. The
    // plain counter needs no lock as long as the answers come on the main thread.
    const auto answer = [&answers](auto...) {
        EXPECT_TRUE(MainThread::IsCurrent());
        ++answers;
    };

    BaseTracking::Instance()->Init();
    ShowConsentForm(answer);
    Await([] { return Overlay() == "consent"; });
    TapOverlay("Consent.accept");
    AdvertisementManager::Instance()->LoadAds();
    RemoteConfigHandler::CheckApp();
    Await([] { return RemoteConfigHandler::IsDone() && AdvertisementManager::Instance()->IsReadyAppOpenAds(); });

    AdsManager::Instance()->LoadBannerAds();
    AdsManager::Instance()->ShowAppOpenAds(answer);
    TapOverlay("Ad.close");
    // The consent form gave the first answer and the app-open advert gives the second; the
    // interstitial below makes it three.
    Await([&] { return answers == 2; });
    AdsManager::Instance()->ShowInterstitialAds("", "", answer);
    TapOverlay("Ad.close");
    Await([&] { return answers == 3; });

    AdvertisementManager::Instance()->ShowMREC(true);
    Relaunch();
    const std::string revenue = ReadFile(options.dataFolder / "attribution.jsonl").value();
    // One line for each advert shown: banner, app-open, interstitial and rectangle.
    EXPECT_EQ(std::ranges::count(revenue, '\n'), 4) << revenue;
    // Read after the relaunch, so the fetched value has to survive it.
    EXPECT_EQ(RemoteConfigHandler::GetLongData("segment"), 1331);
}

} // namespace
