#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace RemoteConfigKeys {
inline constexpr std::string_view TEST_ID = "test_id";
// Seconds from the close of an interstitial, or of a rewarded video, to the next interstitial.
inline constexpr std::string_view TIME_INTER_COOLDOWN = "time_inter_cooldown";
inline constexpr std::string_view TIME_REWARD_COOLDOWN = "time_reward_cooldown";
// Seconds in the background before an app-open advert.
inline constexpr std::string_view TIME_APP_OPEN_ADS_COOLDOWN = "time_app_open_ads_cooldown";
inline constexpr std::string_view COLLAPSIBLE_BANNER = "collapsible_banner_enabled";
inline constexpr std::string_view COLLAPSIBLE_BANNER_FALL_BACK = "collapsible_banner_fallback_enabled";
inline constexpr std::string_view COLLAPSIBLE_INTERVAL = "collapsible_banner_interval";
inline constexpr std::string_view SEGMENT_ID = "segment";
} // namespace RemoteConfigKeys

namespace RemoteConfigHandler {
// Installs the in-app defaults, then fetches and activates the server's values. However that goes, `IsDone` follows.
void CheckApp();
bool IsDone();

// The values at hand; these never wait for the fetch.
std::string GetData(std::string_view key);
bool GetBooleanData(std::string_view key);
std::int64_t GetLongData(std::string_view key);
} // namespace RemoteConfigHandler
