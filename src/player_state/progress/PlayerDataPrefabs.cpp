/*
 * Reads and writes the player's simple progress values straight from and to `Preferences`, so two
 * reads in a row may differ if something stored a value in between. Getters supply the value for a
 * key that was never stored, and some also tidy what they read. Gold alone has a signal, which its
 * setter raises after storing.
 */
#include "player_state/progress/PlayerDataPrefabs.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ParseNumber.hpp"
#include "engine/storage/Preferences.hpp"
#include "foundation/GameUtils.hpp"

namespace PlayerDataPrefabs {
namespace {

auto& onGoldSet = ProcessWide<Signal<std::int64_t>>();

bool GetBool(std::string_view key, bool fallback) {
    // Only a stored 1 is true; 0 and a stray number such as 2 are false. The fallback turns into 0
    // or 1 and passes the same test.
    return Preferences::GetInt(key, fallback) == 1;
}

// Towards zero; NaN is 0. The limit leaves room to add a reward or take a price without overflow.
std::int64_t Truncate(float value) {
    // The largest float below 2^63, which is 2^63 - 2^39, so about 550 billion still fit on top.
    // Casting 2^63 itself would be undefined.
    constexpr float Limit = 0x1.fffffep62f;
    // NaN has to be caught first, because `std::clamp` would hand it on to the cast. Infinities
    // end at the limits.
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -Limit, Limit));
}

} // namespace

int CURRENT_STAGE() {
    return Preferences::GetInt("CURRENT_STAGE", 1);
}
void SET_CURRENT_STAGE(int stage) {
    Preferences::SetInt("CURRENT_STAGE", stage);
}

std::int64_t CURRENT_GOLD() {
    return Truncate(Preferences::GetFloat("CURRENT_GOLD", StartGold));
}
void SET_CURRENT_GOLD(std::int64_t gold) {
    // Beyond 2^24 the float rounds: 16777217 is stored as 16777216, while the signal below still
    // carries 16777217.
    Preferences::SetFloat("CURRENT_GOLD", static_cast<float>(gold));
    onGoldSet(gold);
}
Signal<std::int64_t>& OnGoldSet() {
    return onGoldSet;
}

int SLOT_COUNT() {
    // A stored count that is too low is raised for the reader only; the preference stays as it is.
    return std::max(Preferences::GetInt("SLOT_COUNT"), GameUtils::START_UNLOCK_SLOT);
}
void SET_SLOT_COUNT(int count) {
    Preferences::SetInt("SLOT_COUNT", count);
}

int HIGHEST_TOWER_LEVEL() {
    return Preferences::GetInt("HIGHEST_TOWER_LEVEL");
}
void SET_HIGHEST_TOWER_LEVEL(int level) {
    Preferences::SetInt("HIGHEST_TOWER_LEVEL", level);
}

bool UNLOCKING_SLOT() {
    return GetBool("UNLOCKING_SLOT", false);
}
void SET_UNLOCKING_SLOT(bool unlocking) {
    Preferences::SetInt("UNLOCKING_SLOT", unlocking);
}

std::string TIME_TO_UNLOCK() {
    return Preferences::GetString("TIME_TO_UNLOCK", "0");
}
void SET_TIME_TO_UNLOCK(std::string unixSeconds) {
    Preferences::SetString("TIME_TO_UNLOCK", std::move(unixSeconds));
}
std::int64_t UnlockTime() {
    // A key that was never stored reads as "0" and gives 0 as well, so the result does not tell it
    // from damaged text. A negative number comes back unchanged.
    return ParseNumber<std::int64_t>(TIME_TO_UNLOCK()).value_or(0);
}

bool REDUCED_TIME() {
    return GetBool("REDUCED_TIME", false);
}
void SET_REDUCED_TIME(bool reduced) {
    Preferences::SetInt("REDUCED_TIME", reduced);
}

int LEFT_TIME_DOUBLE_DAMAGE() {
    return Preferences::GetInt("LEFT_TIME_DOUBLE_DAMAGE");
}
void SET_LEFT_TIME_DOUBLE_DAMAGE(int seconds) {
    Preferences::SetInt("LEFT_TIME_DOUBLE_DAMAGE", seconds);
}

int LEFT_TIME_AUTO_MERGE() {
    return Preferences::GetInt("LEFT_TIME_AUTO_MERGE");
}
void SET_LEFT_TIME_AUTO_MERGE(int seconds) {
    Preferences::SetInt("LEFT_TIME_AUTO_MERGE", seconds);
}

bool SOUND_ON() {
    return GetBool("SOUND_ON", true);
}
void SET_SOUND_ON(bool on) {
    Preferences::SetInt("SOUND_ON", on);
}

bool MUSIC_ON() {
    return GetBool("MUSIC_ON", true);
}
void SET_MUSIC_ON(bool on) {
    Preferences::SetInt("MUSIC_ON", on);
}
} // namespace PlayerDataPrefabs
