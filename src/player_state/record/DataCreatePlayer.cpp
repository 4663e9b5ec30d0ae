/*
 * Loads and saves the player record as JSON under one preference key, and passes a few of its
 * values on to analytics. A text that cannot be read is copied to a spare key before a new record
 * takes its place. The setters change only the record in memory; `SaveUserData` stores it.
 */
#include "player_state/record/DataCreatePlayer.hpp"

#include "engine/content/Serialize.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "foundation/utilities/UtilityGame.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/analytics/BaseTracking.hpp"

void DataCreatePlayer::SetCreatedTimestamp(std::int64_t unixSeconds) {
    createdTimestamp = unixSeconds;
    Tracking().SetProperty_CreatedTimestamp(unixSeconds);
}

void DataCreatePlayer::SetInterstititialAdsCount(int count) {
    interstitialAds = count;
    Tracking().SetProperty_InterstitialAdsCount(count);
}

void DataCreatePlayer::SetNumberAds(int count) {
    numberAds = count;
    Tracking().SetProperty_RewardAdsWatchCount(count);
}

namespace UtilityGame {
namespace {

// An earlier damaged record is never written over.
std::string UnusedDamageKey() {
    const std::string stem = fmt::format("{}.damaged", DataCreatePlayerObscured);
    std::string key = stem;
    // The suffixes run from none to 2, 3 and so on until a key is free.
    for (int number = 2; Preferences::Has(key); ++number) key = stem + std::to_string(number);
    return key;
}

DataCreatePlayer ReplaceDamaged(const std::string& text, std::string_view reason) {
    const std::string key = UnusedDamageKey();
    LogFailure("The player record cannot be read ({}). It is kept under \"{}\" and a new one starts", reason, key);
    // Must come before `SaveUserData`, which writes over the only stored copy of the damaged text.
    Preferences::SetString(key, text);

    DataCreatePlayer record;
    // The first tutorial would reset the gold, and its two units may cost more than that by now.
    record.isPassTutorial = PlayerDataPrefabs::CURRENT_STAGE() > 1;
    // Saved at once, or the next load would meet the same damaged text and set it aside again.
    SaveUserData(record);
    return record;
}

} // namespace

DataCreatePlayer LoadDataCreatePlayer() {
    const std::string text = Preferences::GetString(DataCreatePlayerObscured);
    // A first start gets the defaults, and nothing is stored yet.
    if (text.empty()) return {};
    try {
        return FromJson<DataCreatePlayer>(Json::Parse(text));
    } catch (const JsonError& error) {
        return ReplaceDamaged(text, error.what());
    }
}

void SaveUserData(const DataCreatePlayer& record) {
    Preferences::SetString(DataCreatePlayerObscured, ToJson(record).Dump());
}
} // namespace UtilityGame
