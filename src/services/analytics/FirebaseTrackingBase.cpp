// Sending, and the user properties. The event builders are in EventBuilders.cpp.
#include "services/analytics/FirebaseTrackingBase.hpp"

#include "foundation/timing/Delays.hpp"
#include "foundation/utilities/Text.hpp"
#include "sdk/Sdk.hpp"
#include "services/analytics/BasePropertyNames.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "services/analytics/NumberText.hpp"

using namespace BasePropertyNames;

void FirebaseTrackingBase::LogEvent(Text eventName, AnalyticsParameters args) {
    if (hub.IsReady()) {
        Sdk::Analytics().LogEvent(std::string(eventName), std::move(args));
    } else {
        // The name is copied into a string, since the caller's view may be gone by the time the
        // event is sent.
        listEventCache.push_back({std::string(eventName), std::move(args)});
    }
}

void FirebaseTrackingBase::PushEventCachedToServer() {
    // The queue is emptied before the first send, so an event logged meanwhile cannot disturb the
    // loop, and a second call sends nothing twice. Readiness is not checked here: the hub calls
    // this once it is ready.
    for (FirebaseTrackingData& event : std::exchange(listEventCache, {})) {
        Sdk::Analytics().LogEvent(std::move(event.eventName), std::move(event.args));
    }
}

void FirebaseTrackingBase::SetUserProperty(Text name, Text property) {
    if (!hub.IsReady()) return;
    // The lower-cased copies belong to the lambda, because `name` and `property` are views that
    // may not last until it runs. An event logged right after this call reaches the client first.
    Extensions::StartDelayMethod(
        hub, 0, [name = ToLower(name), value = ToLower(property)] { Sdk::Analytics().SetUserProperty(name, value); });
}

void FirebaseTrackingBase::SetUserId(Text userId) {
    // Dropped, not queued, while the hub is not ready, so an id set too early has to be set again.
    if (hub.IsReady()) Sdk::Analytics().SetUserId(std::string(userId));
}

void FirebaseTrackingBase::SetAnalyticsCollectionEnabled(bool enabled) {
    // Goes straight to the client without asking the hub, as `BaseTracking::Init` calls it before
    // the hub can be ready.
    Sdk::Analytics().SetCollectionEnabled(enabled);
}

void FirebaseTrackingBase::SetProperty_CreatedTimestamp(std::int64_t unixSeconds) {
    SetUserProperty(CREATED_TIMESTAMP, std::to_string(unixSeconds));
}

void FirebaseTrackingBase::SetProperty_RewardAdsWatchCount(int count) {
    SetUserProperty(RV_WATCHED, TwoDigits(count));
}

void FirebaseTrackingBase::SetProperty_InterstitialAdsCount(int count) {
    SetUserProperty(INTER_WATCHED, TwoDigits(count));
}

void FirebaseTrackingBase::SetProperty_TestSegment(int segment) {
    SetUserProperty(TEST_SEGMENT, TwoDigits(segment));
}

void FirebaseTrackingBase::SetProperty_BestLevel(int level) {
    SetUserProperty(BEST_LEVEL, TwoDigits(level));
}

void FirebaseTrackingBase::SetProperty_GameCount(int count) {
    SetUserProperty(GAME_COUNT, TwoDigits(count));
}

void FirebaseTrackingBase::SetProperty_CurrentLevelTime(float seconds) {
    SetUserProperty(CURRENT_LEVEL_TIME, TwoDigits(seconds));
}

void FirebaseTrackingBase::SetProperty_Level(int level) {
    // Sent without `TwoDigits`, so level 7 goes out as `7`.
    SetUserProperty(LEVEL, std::to_string(level));
}

void FirebaseTrackingBase::SetProperty_Coin(int coin) {
    SetUserProperty(COIN, TwoDigits(coin));
}

void FirebaseTrackingBase::SetProperty_CoinConsumed(int coin) {
    SetUserProperty(COIN_CONSUMED, TwoDigits(coin));
}

void FirebaseTrackingBase::SetProperty_LoginDayCount(int days) {
    SetUserProperty(LOGIN_DAY_COUNT, TwoDigits(days));
}

void FirebaseTrackingBase::SetProperty_LevelIdOrigin(int levelID) {
    SetUserProperty(LEVEL_ID_ORIGIN, TwoDigits(levelID));
}

void FirebaseTrackingBase::SetProperty_PlayTime(float seconds) {
    SetUserProperty(PLAY_TIME, TwoDigits(seconds));
}
