/*
 * Turns calls from the game into named events with parameters and hands them to `LogEvent`, which
 * sends them or keeps them until the hub is ready. The level events also keep state: a start
 * raises stored counts and restarts the level clock, and later events read these to report the
 * retry and the time spent. So a start must be reported before the win, loss, death or end that
 * belongs to it. Starts, wins and losses go to the attribution service as well.
 */
#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/content/EnumNames.hpp"
#include "engine/core/Setting.hpp"
#include "engine/storage/Preferences.hpp"
#include "sdk/AttributionClient.hpp"
#include "sdk/Sdk.hpp"
#include "services/analytics/FirebaseTrackingBase.hpp"
#include "services/analytics/NumberText.hpp"
#include "services/analytics/ParamNames.hpp"

namespace Event = TovarinEventName;
using namespace TovarinParamNames;

namespace {

// What follows a level event: one for the attribution service, then a bare one for analytics.
struct LevelEcho {
    // Compared by text with the `paramName` given to `EventLevelCheck`.
    std::string_view event;
    Setting<std::string> token;
    std::string_view bareEvent;
};

const LevelEcho LevelEchoes[] = {
    {Event::LEVEL_START, {"attribution.levelStartToken", "start1"}, "level_start"},
    {Event::LEVEL_WIN, {"attribution.levelWonToken", "won001"}, "level_passed"},
    {Event::LEVEL_LOSE, {"attribution.levelLostToken", "lost01"}, "level_failed"},
};

// Counts the starts of all levels together. The count is kept on the device, so a changed key
// would leave it behind under the old one.
constexpr std::string_view AllStartsKey = "CountNumberlevel";

// Each level has its own count: level 7 is kept under `count_level_7`.
std::string StartsKey(int levelID) {
    return fmt::format("count_level_{}", levelID);
}

// Whatever is stored, one can be added or taken away.
int StoredCount(std::string_view key) {
    // A stored -4 reads as 0, and the largest `int` reads as one less, so `Increment` writes the
    // largest back instead of overflowing.
    return std::clamp(Preferences::GetInt(key), 0, std::numeric_limits<int>::max() - 1);
}

int Starts(int levelID) {
    return StoredCount(StartsKey(levelID));
}

int Increment(std::string_view key) {
    const int count = StoredCount(key) + 1;
    Preferences::SetInt(key, count);
    return count;
}

// `args` is a copy to add to, so the custom entries follow the event's own, in the order given. A
// name that occurs twice is not dropped here.
AnalyticsParameters With(AnalyticsParameters args, const FirebaseTrackingBase::TextMap& custom) {
    for (const auto& [name, text] : custom) args.emplace_back(name, text);
    return args;
}

AnalyticsParameters With(AnalyticsParameters args, const FirebaseTrackingBase::StageStats& stats) {
    args.insert(args.end(), {{ATTACK, stats.attack},
                             {HP, stats.hp},
                             {MOVE_SPEED, stats.moveSpeed},
                             {ATTACK_SPEED, stats.attackSpeed},
                             {CRIT_CHANCE, stats.critChance},
                             {CRIT_DAMAGE, stats.critDamage}});
    return args;
}

// Shared by the campaign and app-open events, so a parameter changed here changes in both.
AnalyticsParameters CampaignOf(const AttributionRecord& attribution) {
    return {{ParameterMedium, attribution.trackerName},
            {ParameterSource, attribution.network},
            {ParameterCampaign, attribution.campaign},
            {ParameterGroupId, attribution.adGroup},
            {ParameterCreativeName, attribution.creative}};
}

} // namespace

void FirebaseTrackingBase::EventAdsCheck(Text paramName, Text location, Text buttonName) {
    LogEvent(paramName, {{LOCATION, location}, {BUTTON_NAME, buttonName}});
    // Two of the advert events are followed by a second one without parameters; for other names
    // only the first is sent.
    if (paramName == Event::AD_INTERSTITIAL_SHOW) LogEvent("show_interstitial_ads");
    if (paramName == Event::AD_RV_CLICK) LogEvent("show_rewarded_ads");
}

void FirebaseTrackingBase::EventAdsImpression(Text adsType, Text source, const TextMap& custom) {
    LogEvent(Event::ADS_IMPRESSION, With({{AD_TYPE, adsType}, {AD_LOCATION, source}}, custom));
}

void FirebaseTrackingBase::AdsComplete10() {
    LogEvent(Event::ADS_COMPLETE_10);
}

void FirebaseTrackingBase::AdsComplete20() {
    LogEvent(Event::ADS_COMPLETE_20);
}

void FirebaseTrackingBase::ButtonClick(Text buttonName) {
    LogEvent(fmt::format("{}{}", Event::BUTTON_CLICK, buttonName));
}

void FirebaseTrackingBase::ButtonClick(Text buttonCategory, Text buttonName) {
    // The category and name travel as parameters here, so the event's name is the prefix alone,
    // `button_click_` and not, say, `button_click_shop`.
    LogEvent(Event::BUTTON_CLICK, {{CATEGORY, buttonCategory}, {NAME, buttonName}});
}

void FirebaseTrackingBase::PopupShow(Text popupName) {
    LogEvent(fmt::format("{}{}", Event::POPUP_SHOW, popupName));
}

void FirebaseTrackingBase::PopupClose(Text popupName) {
    LogEvent(fmt::format("{}{}", Event::POPUP_CLOSE, popupName));
}

void FirebaseTrackingBase::TabToPlay(const TextMap& custom) {
    LogEvent(Event::TAB_TO_PLAY, With({}, custom));
}

void FirebaseTrackingBase::EventSpashLoading(float loadingTime) {
    LogEvent(Event::SPLASH_LOADING, {{LOADING_TIME, loadingTime}});
}

void FirebaseTrackingBase::EventLevelCheck(Text paramName, int levelID) {
    if (paramName == Event::LEVEL_START) {
        // The count is raised before it is read below, so that a level's first start gives 1 and
        // reports retry 0, and its third gives 3 and reports 2.
        Increment(StartsKey(levelID));
        currentLevelTime = Time::RealNow();
        SetProperty_GameCount(Increment(AllStartsKey));
    }
    const int starts = Starts(levelID);
    // One start means that the level was won without a retry; a win after two or more starts
    // leaves the property alone.
    if (paramName == Event::LEVEL_WIN && starts == 1) SetProperty_BestLevel(levelID);
    LogEvent(paramName, {{LEVEL_ID, TwoDigits(levelID)}, {LEVEL_RETRY, TwoDigits(starts - 1)}});

    for (const LevelEcho& echo : LevelEchoes) {
        // At most one entry matches: a win tracks its attribution token, then logs `level_passed`.
        // A name that is not in the table gets no echo.
        if (echo.event != paramName) continue;
        Sdk::Attribution().TrackEvent(echo.token.Get());
        LogEvent(echo.bareEvent);
    }
}

void FirebaseTrackingBase::EventLevelEnd(int levelID, Text result) {
    SetProperty_CurrentLevelTime(SecondsInLevel());
    LogEvent(Event::LEVEL_END,
             {{LEVEL_ID, TwoDigits(levelID)}, {LEVEL_RETRY, TwoDigits(Starts(levelID))}, {RESULT, result}});
}

void FirebaseTrackingBase::EventInGameDie(int levelID) {
    LogEvent(Event::IN_GAME_DIE, {{LEVEL_ID, TwoDigits(levelID)},
                                  {LEVEL_RETRY, TwoDigits(Starts(levelID))},
                                  {IN_GAME_DURATION, SecondsInLevel()}});
}

// The retry and the time come from the caller here, not from the stored count and the level clock.
void FirebaseTrackingBase::EventInGameAction(int levelID, int levelRetry, float ingameDuration, int actionIndex) {
    LogEvent(Event::IN_GAME_ACTION, {{LEVEL_ID, TwoDigits(levelID)},
                                     {LEVEL_RETRY, TwoDigits(levelRetry)},
                                     {IN_GAME_DURATION, ingameDuration},
                                     {ACTION_INDEX, TwoDigits(actionIndex)}});
}

void FirebaseTrackingBase::EventPrepareLevel(int levelID) {
    LogEvent(Event::PREPARE_LEVEL, {{LEVEL_ID, TwoDigits(levelID)}});
}

void FirebaseTrackingBase::StageStart(int stage, const StageStats& stats,
                                      const std::array<StageArtifact, 4>& artifacts) {
    // Both arrays run parallel to `artifacts`, so slot 0 reports under `ARTIFACT_1` and
    // `LEVEL_ARTIFACT_1`. A different number of slots needs all three changed.
    constexpr std::array Names{ARTIFACT_1, ARTIFACT_2, ARTIFACT_3, ARTIFACT_4};
    constexpr std::array Levels{LEVEL_ARTIFACT_1, LEVEL_ARTIFACT_2, LEVEL_ARTIFACT_3, LEVEL_ARTIFACT_4};
    AnalyticsParameters args = With({{STAGE, stage}}, stats);
    // The names go in before the levels. An unfilled slot is sent too, with an empty name and
    // level 0.
    for (std::size_t i = 0; i < artifacts.size(); ++i) args.emplace_back(Names[i], artifacts[i].name);
    for (std::size_t i = 0; i < artifacts.size(); ++i) args.emplace_back(Levels[i], artifacts[i].level);
    LogEvent(Event::STAGE_START, std::move(args));
}

void FirebaseTrackingBase::StageEnd(int stage, bool win, bool revive, const StageStats& stats) {
    LogEvent(Event::STAGE_END, With({{STAGE, stage}, {REVIVE, int{revive}}, {WIN, int{win}}}, stats));
}

void FirebaseTrackingBase::SkillPick(int stage, Text skill) {
    LogEvent(Event::SKILL_PICK, {{STAGE, stage}, {SKILL, skill}});
}

void FirebaseTrackingBase::EventResourceChange(Text category, Text name, std::int64_t value, bool isEarn) {
    // Only the event's name tells earning from spending; no parameter does.
    LogEvent(isEarn ? Event::EARN_RESOURCE : Event::SPEND_RESOURCE,
             {{ITEM_CATEGORY, category}, {ITEM_NAME, name}, {VALUE, TwoDigits(value)}});
}

void FirebaseTrackingBase::EventPurchaseItem(Text purchaseItemId, std::int64_t price) {
    // Prices up to 2^53 come through the cast exactly.
    LogEvent(Event::PURCHASE_ITEM, {{PURCHASE_ITEM_ID, purchaseItemId}, {PRICE, static_cast<double>(price)}});
}

void FirebaseTrackingBase::UpdateResource(Text itemCategory, Text itemName, Text source, std::int64_t value,
                                          TypeActionResources type) {
    // The type is sent by its enumerator's name, so a renamed enumerator changes what the reports
    // receive.
    LogEvent(Event::UPDATE_RESOURCE, {{ITEM_CATEGORY, itemCategory},
                                      {ITEM_NAME, itemName},
                                      {SOURCE, source},
                                      {VALUE, value},
                                      {TYPE, EnumName(type)}});
}

void FirebaseTrackingBase::EventTestSegment(int value) {
    LogEvent("test_segment", {{VALUE, TwoDigits(value)}});
}

void FirebaseTrackingBase::EventCampaignDetails(const AttributionRecord& attribution) {
    LogEvent(Event::CampaignDetails, CampaignOf(attribution));
}

void FirebaseTrackingBase::EventAppOpen(const AttributionRecord& attribution) {
    LogEvent(Event::AppOpen, CampaignOf(attribution));
}
