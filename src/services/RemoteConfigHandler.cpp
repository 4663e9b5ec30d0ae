/*
 * Brings the remote configuration up through a chain of callbacks and records when waiting can
 * end. CheckApp checks the dependencies, then the defaults are set, a fetch runs and its values
 * are activated. A failed check or fetch also sets `isDone`, so it means that the attempt is over,
 * not that new values arrived.
 */
#include "services/RemoteConfigHandler.hpp"

#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/core/ProcessWide.hpp"
#include "sdk/AnalyticsClient.hpp"
#include "sdk/RemoteConfigClient.hpp"
#include "sdk/Sdk.hpp"

namespace RemoteConfigHandler {
namespace {

using namespace RemoteConfigKeys;

// One flag for the whole process, reset by CheckApp and read through IsDone.
bool& isDone = ProcessWide(false);

void DisplayData() {
    LogInfo("Current Data:");
    for (const std::string_view key : {TEST_ID, TIME_INTER_COOLDOWN, TIME_REWARD_COOLDOWN}) {
        LogInfo("{}: {}", key, GetData(key));
    }
}

// The outcome is only logged. What follows depends on the status of the last fetch, so even
// Completed activates nothing unless that status is Success.
void FetchComplete(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Cancelled: LogInfo("Fetch canceled."); break;
        case FetchOutcome::Faulted: LogInfo("Fetch encountered an error."); break;
        case FetchOutcome::Completed: LogInfo("Fetch completed successfully!"); break;
    }

    const FetchInfo info = Sdk::RemoteConfig().LastFetch();
    if (info.status == FetchInfo::Status::Success) {
        Sdk::RemoteConfig().Activate([] {
            // Set only once activation calls back, so that whoever waits on IsDone does not read
            // the values too early.
            isDone = true;
            DisplayData();
        });
        return;
    }

    // Without a success there is nothing to activate, and a pending fetch is not waited for
    // either.
    isDone = true;
    if (info.status == FetchInfo::Status::Pending) {
        LogInfo("Latest Fetch call still pending.");
    } else if (info.failure == FetchInfo::Failure::Throttled) {
        LogInfo("Fetch throttled until {}", info.throttledUntil);
    } else if (info.failure == FetchInfo::Failure::Error) {
        LogInfo("Fetch failed for unknown reason");
    }
}

void FetchDataAsync() {
    Sdk::RemoteConfig().Fetch(0, FetchComplete);
}

void InitializeFirebase() {
    const RemoteConfigClient::Defaults defaults{
        {TIME_INTER_COOLDOWN, 15},  {TIME_REWARD_COOLDOWN, 15},           {TIME_APP_OPEN_ADS_COOLDOWN, 10},
        {COLLAPSIBLE_BANNER, true}, {COLLAPSIBLE_BANNER_FALL_BACK, true}, {COLLAPSIBLE_INTERVAL, 120},
        {SEGMENT_ID, -1},
    };
    // The fetch is passed as the continuation, so it starts after the defaults are in place. The
    // token request does not wait for it and has no part in `isDone`.
    Sdk::RemoteConfig().SetDefaults(defaults, FetchDataAsync);
    // The token is a secret: it is neither logged nor kept.
    Sdk::RemoteConfig().RequestInstallationToken([](const std::string&) { LogInfo("Installation token received"); });
}

void OnDependenciesChecked(DependencyStatus status) {
    // Any other status skips defaults and fetch altogether, and only ends the wait.
    if (status == DependencyStatus::Available) return InitializeFirebase();
    LogError("Remote configuration is unavailable: {}", EnumName(status));
    isDone = true;
}

} // namespace

void CheckApp() {
    // Cleared before the check starts, so a repeated call does not show the result of the last
    // one.
    isDone = false;
    // The check may answer on another thread, as LocalAnalytics does from its worker. The post
    // brings the rest of the chain back to the main thread.
    Sdk::Analytics().CheckDependencies(
        [](DependencyStatus status) { MainThread::Post([status] { OnDependenciesChecked(status); }); });
}

bool IsDone() {
    return isDone;
}

// Does not look at `isDone`: a caller that needs the activated values has to ask IsDone first. The
// same goes for the two getters below.
std::string GetData(std::string_view key) {
    return Sdk::RemoteConfig().GetString(key);
}

bool GetBooleanData(std::string_view key) {
    return Sdk::RemoteConfig().GetBool(key);
}

std::int64_t GetLongData(std::string_view key) {
    return Sdk::RemoteConfig().GetLong(key);
}
} // namespace RemoteConfigHandler
