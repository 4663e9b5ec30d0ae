/*
 * Names the user properties that the analytics sender reports. `FirebaseTrackingBase.cpp` takes
 * them in unqualified and hands them to `SetUserProperty`, which lower-cases a name before it is
 * sent, so two names that differ only in case would reach the client as one property.
 */
#pragma once

#include <string_view>

namespace BasePropertyNames {
// Its value is sent as plain `std::to_string` text, while the other level numbers go through
// `TwoDigits`.
inline constexpr std::string_view LEVEL = "level";
inline constexpr std::string_view SESSION_PLAY = "session_play";
inline constexpr std::string_view VIRTURAL_MONEY_ACHIEVE = "money_achieve_gem";
inline constexpr std::string_view VIRTURAL_MONEY_SPEND = "money_spend_gem";
// With `gem` added this gives the text of `VIRTURAL_MONEY_ACHIEVE`, so that suffix would report to
// the same property.
inline constexpr std::string_view CUSTOM_MONEY_ACHIEVE = "money_achieve_";
inline constexpr std::string_view CUSTOM_MONEY_SPEND = "money_spend_";
inline constexpr std::string_view VIP = "vip";
inline constexpr std::string_view IAP_COUNT = "iap_count";
inline constexpr std::string_view REVENUE = "revenue";
inline constexpr std::string_view STAGE_MAX = "stage_max";
inline constexpr std::string_view STAGE_MAX_NORMAL = "stage_max_normal";
inline constexpr std::string_view STAGE_LAST = "stage_last";
inline constexpr std::string_view ATTRIBUTION_ID = "attribution_id";
inline constexpr std::string_view HERO_ID = "hero_id";
inline constexpr std::string_view ONLINE_TIME = "online_time";
inline constexpr std::string_view CREATED_TIMESTAMP = "created_timestamp";
inline constexpr std::string_view NUMBER_ADS = "number_ads";
inline constexpr std::string_view INTERSTITIAL_ADS = "interstitial_ads";
inline constexpr std::string_view COIN = "coin";
inline constexpr std::string_view COIN_CONSUMED = "coin_consumed";
inline constexpr std::string_view RV_WATCHED = "rv_watched";
inline constexpr std::string_view INTER_WATCHED = "inter_watched";
inline constexpr std::string_view BEST_LEVEL = "best_level";
inline constexpr std::string_view CURRENT_LEVEL_TIME = "current_level_time";
inline constexpr std::string_view GAME_COUNT = "game_count";
inline constexpr std::string_view LOGIN_DAY_COUNT = "login_day_count";
// `EventTestSegment` spells the same text out for its event, so a change here leaves the event's
// name as it was.
inline constexpr std::string_view TEST_SEGMENT = "test_segment";
inline constexpr std::string_view PLAY_TIME = "play_time";
inline constexpr std::string_view LEVEL_ID_ORIGIN = "level_id_origin";
} // namespace BasePropertyNames
