/*
 * Exercises the SDK clients against the local services, which keep their state as files in a data
 * folder. Relaunch ends one launch and starts the next with the current options, so most tests
 * act, relaunch, and then look at the files or at the values that came back. Consent decides
 * whether logged events reach the files, and remote values come from a loopback server or, without
 * an address, from a draw that the folder keeps.
 */
#include <set>

#include "engine/core/Files.hpp"
#include "sdk/AnalyticsClient.hpp"
#include "sdk/AttributionClient.hpp"
#include "sdk/ConsentClient.hpp"
#include "sdk/MediationClient.hpp"
#include "sdk/RemoteConfigClient.hpp"
#include "sdk/Sdk.hpp"
#include "sdk/local/logs/EventLog.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ServicesTest.hpp"

namespace {

class LocalServicesTest : public ServicesTest {
protected:
    LocalServicesTest() { UseDataFolder(); }

    // A missing file reads as empty text, so an expectation of "" holds whether the log is absent
    // or has no lines.
    std::string DataFile(const char* name) const { return ReadFile(options.dataFolder / name).value_or(""); }

    // The event and the property belong in analytics.jsonl, the tracked event in
    // attribution.jsonl, so one call feeds both logs.
    void LogSomething() {
        Sdk::Analytics().SetCollectionEnabled(true);
        Sdk::Analytics().LogEvent("kill", {{"name", "gold"}, {"value", 7}, {"share", 0.5}});
        Sdk::Analytics().SetUserProperty("level", "03");
        Sdk::Attribution().TrackEvent("abc123");
    }

    void Answer(std::string_view button) {
        Sdk::Consent().ShowForm([](std::optional<SdkError>) {});
        TapOverlay(button);
    }

    FetchInfo::Status FetchAndActivate() {
        // Activation follows whatever the outcome of the fetch, which lets the tests show that a
        // failed fetch does not displace the values already active.
        Sdk::RemoteConfig().Fetch(0, [](FetchOutcome) { Sdk::RemoteConfig().Activate([] {}); });
        Step(3);
        return Sdk::RemoteConfig().LastFetch().status;
    }
};

TEST_F(LocalServicesTest, EventsWaitForConsentAndAreCompleteAfterAQuit) {
    LogSomething();
    // Time alone must not write the events out; they stay held until the form is answered.
    RunFor(3);
    EXPECT_EQ(DataFile("analytics.jsonl"), "");

    Answer("Consent.accept");
    // No frame runs between this event and the relaunch, so the quit itself has to write it, after
    // the events held earlier.
    Sdk::Analytics().LogEvent("last", {});
    Relaunch();
    EXPECT_EQ(DataFile("analytics.jsonl"), R"({"event":"kill","params":{"name":"gold","value":7,"share":0.5}}
{"property":"level","value":"03"}
{"event":"last","params":{}}
)");
    EXPECT_EQ(DataFile("attribution.jsonl"), "{\"event\":\"abc123\"}\n");
}

TEST_F(LocalServicesTest, ARefusalHoldsInLaterLaunchesWhateverTheGameSays) {
    LogSomething();
    Answer("Consent.decline");
    Relaunch();
    // A refusal is an answer too, so the next launch finds the consent obtained and not still
    // open.
    EXPECT_EQ(Sdk::Consent().Status(), ConsentStatus::Obtained);
    Sdk::Mediation().SetConsent(true);
    LogSomething();
    Relaunch();
    // An unreadable answer must not count as permission, even when the game claims consent.
    ReplaceFile(options.dataFolder / "consent.json", "damaged");
    Sdk::Mediation().SetConsent(true);
    LogSomething();
    // Quitting writes out whatever is permitted, so the files are checked only after this
    // relaunch.
    Relaunch();
    EXPECT_EQ(DataFile("analytics.jsonl") + DataFile("attribution.jsonl"), "");
}

TEST_F(LocalServicesTest, AFullLogRotatesAndAnUnwritableOneWarnsOnce) {
    // Each line takes 8 bytes with its line break, so 16 bytes hold two. Entry 2 moves 0 and 1 to
    // log.1, and entry 4 moves 2 and 3 there in their place, so the oldest two are gone.
    EventLog log(options.dataFolder / "log", 16);
    EventLog lost(options.dataFolder / "no/such/folder");
    for (int i = 0; i < 5; ++i) {
        for (EventLog* each : {&log, &lost}) {
            each->Append({{"n", i}});
            each->Flush(Permission::Granted);
        }
    }
    EXPECT_EQ(DataFile("log.1"), "{\"n\":2}\n{\"n\":3}\n");
    EXPECT_EQ(DataFile("log"), "{\"n\":4}\n");
    // The log without a folder fails on all five flushes but warns on the first alone.
    EXPECT_EQ(Logged(LogLevel::Warning, "Cannot write"), 1);
}

TEST_F(LocalServicesTest, ActivatedValuesOutliveTheLaunchAndEveryBadAnswer) {
    {
        const LoopbackServer server(LoopbackServer::Response(200, R"({"n": 20, "flag": true, "text": "7"})"));
        Settings::Set("remoteConfig.url", server.Url());
        ASSERT_EQ(FetchAndActivate(), FetchInfo::Status::Success);
    }
    // This is well-formed JSON with a 2 MiB value, so only its size can be the reason to refuse
    // it.
    const std::string huge = R"({"n": ")" + std::string(2 << 20, 'x') + "\"}";
    // In order: not JSON, not an object, a nested value, too long, an error status with a usable
    // body, and an empty reply. The 500 offers n as 1, which would show below if it were taken.
    for (const std::string& response :
         {LoopbackServer::Response(200, "<html>"), LoopbackServer::Response(200, "[1]"),
          LoopbackServer::Response(200, R"({"n": {"nested": 1}})"), LoopbackServer::Response(200, huge),
          LoopbackServer::Response(500, R"({"n": 1})"), std::string()}) {
        // Cut short to keep the 2 MiB answer out of the failure message.
        SCOPED_TRACE(response.substr(0, 90));
        Relaunch();
        const LoopbackServer server(response);
        Settings::Set("remoteConfig.url", server.Url());
        EXPECT_EQ(FetchAndActivate(), FetchInfo::Status::Failure);
        // Numbers can be read as text and text as numbers: n was served as 20 and text as "7".
        EXPECT_EQ(Sdk::RemoteConfig().GetString("n"), "20");
        EXPECT_EQ(Sdk::RemoteConfig().GetLong("text"), 7);
        EXPECT_TRUE(Sdk::RemoteConfig().GetBool("flag"));
    }

    Relaunch();
    // This launch sets no address. The fetch still succeeds, and activating it clears the values
    // kept from the server.
    EXPECT_EQ(FetchAndActivate(), FetchInfo::Status::Success);
    EXPECT_EQ(Sdk::RemoteConfig().GetString("n"), "") << "no address means no remote values";
}

TEST_F(LocalServicesTest, WithoutAnAddressEachDataFolderKeepsTheSegmentItDrewFirst) {
    const auto served = [&] {
        EXPECT_EQ(FetchAndActivate(), FetchInfo::Status::Success);
        return Sdk::RemoteConfig().GetString("segment");
    };
    const auto folder = [&](std::uint64_t number) { return scratch.Location() / fmt::format("data{}", number); };
    std::set<std::string> drawn;
    // The option itself is the loop variable, so each relaunch starts with the new seed, here in a
    // folder of its own.
    for (options.seed = 1; options.seed <= 8; ++options.seed) {
        options.dataFolder = folder(options.seed);
        Relaunch();
        drawn.insert(served());
    }
    // A set is sorted, so the order is fixed. Eight seeds are enough to draw both segments.
    EXPECT_THAT(drawn, testing::ElementsAre("1330", "1331"));

    options.dataFolder = folder(1);
    Relaunch();
    const std::string first = Sdk::RemoteConfig().GetString("segment");
    // The folder stays the same while the seed changes, so a value drawn afresh would sooner or
    // later differ from the first.
    for (options.seed = 2; options.seed <= 8; ++options.seed) {
        Relaunch();
        EXPECT_EQ(Sdk::RemoteConfig().GetString("segment"), first) << "before the fetch";
        EXPECT_EQ(served(), first);
    }
    ServeRemoteValues(R"({"segment": 7})");
    EXPECT_EQ(served(), "7") << "an address's value wins";
    Relaunch();
    // The served 7 did not overwrite the drawn segment, which returns once there is no address.
    EXPECT_EQ(served(), first);
}

TEST_F(LocalServicesTest, WithoutAnAddressTheDrawnValueIsOneOfContentsChoices) {
    const auto drawFrom = [&](std::string_view choices) {
        // The doubled braces are fmt's escapes for single ones; only the pair in the square
        // brackets takes the choices.
        WriteContent("Configuration/RemoteDraw.json",
                     fmt::format(R"({{"type": "RemoteDraw", "key": "arm", "choices": [{}]}})", choices));
    };
    drawFrom(R"("left", "middle", "right")");
    const auto folder = [&](std::uint64_t number) { return scratch.Location() / fmt::format("data{}", number); };
    std::set<std::string> drawn;
    for (options.seed = 1; options.seed <= 12; ++options.seed) {
        options.dataFolder = folder(options.seed);
        Relaunch();
        EXPECT_EQ(FetchAndActivate(), FetchInfo::Status::Success);
        drawn.insert(Sdk::RemoteConfig().GetString("arm"));
        // A draw described by content replaces the built-in one, so no segment is drawn beside it.
        EXPECT_EQ(Sdk::RemoteConfig().GetString("segment"), "");
    }
    EXPECT_THAT(drawn, testing::ElementsAre("left", "middle", "right"));

    drawFrom(R"("up")");
    // Folder 1 still keeps one of the three earlier choices, which the new list no longer offers,
    // so it has to be drawn again.
    options.dataFolder = folder(1);
    Relaunch();
    FetchAndActivate();
    EXPECT_EQ(Sdk::RemoteConfig().GetString("arm"), "up") << "a kept value that is no longer a choice";
}

TEST_F(LocalServicesTest, BadSettingsAreRefused) {
    // Values are checked when they are set, not when a service first uses them: an address of
    // another scheme, a list with an unknown name in it, and a negative duration.
    EXPECT_THROW(Settings::Set("remoteConfig.url", "ftp://example.com/a"), FatalError);
    EXPECT_THROW(Settings::Set("services.fail", "RewardedShow,Typo"), FatalError);
    EXPECT_THROW(Settings::Set("ads.videoSeconds", "-1"), FatalError);
}

} // namespace
