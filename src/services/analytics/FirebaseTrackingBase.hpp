/*
 * Declares the sender through which the game reports to analytics. The builders put their
 * arguments into an event or property and pass it to `LogEvent` or `SetUserProperty`, which ask
 * the hub whether the client can be used. The hub owns the sender and, once it is ready, calls
 * `PushEventCachedToServer` to send what has waited. The level builders share one clock and
 * therefore time one level at a time.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Time.hpp"
#include "sdk/AnalyticsClient.hpp"
#include "services/analytics/EventNames.hpp"

// Only declared, because the hub's header includes this one to hold a sender by value.
class BaseTracking;
struct AttributionRecord;

enum class TypeActionResources { Earn, Spend, Buy };
ENUM_NAMES(TypeActionResources, Earn, Spend, Buy)

struct FirebaseTrackingData {
    // Owns its text, as the event may wait long after the call that logged it.
    std::string eventName;
    AnalyticsParameters args;
};

// The analytics sender, with one builder for each event and user property that the game reports. Main thread only.
class FirebaseTrackingBase {
public:
    using Text = std::string_view;
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    // Goes into both the start and the end of a stage, so a field added here needs a parameter in
    // the `With` helper that the two share.
    struct StageStats {
        float attack = 0;
        float hp = 0;
        float moveSpeed = 0;
        float attackSpeed = 0;
        float critChance = 0;
        float critDamage = 0;
    };
    struct StageArtifact {
        std::string name;
        int level = 0;
    };

    // Until the hub is ready, events wait in order and user properties are dropped.
    void LogEvent(Text eventName, AnalyticsParameters args = {});
    // Reaches the client on the next frame, in lower case.
    void SetUserProperty(Text name, Text property);
    void SetUserId(Text userId);
    void SetAnalyticsCollectionEnabled(bool enabled);
    void PushEventCachedToServer();

    // Adverts.
    void EventAdsCheck(Text paramName, Text location = {}, Text buttonName = {});
    void EventAdsImpression(Text adsType, Text source, const TextMap& custom = {});
    void AdsComplete10();
    void AdsComplete20();

    // Screens.
    void ButtonClick(Text buttonName);
    void ButtonClick(Text buttonCategory, Text buttonName);
    void PopupShow(Text popupName);
    void PopupClose(Text popupName);
    void TabToPlay(const TextMap& custom);
    void EventSpashLoading(float loadingTime);

    // Levels. `paramName` is `TovarinEventName::LEVEL_START`, `LEVEL_WIN` or `LEVEL_LOSE`; `result` "win" or "lose".
    void EventLevelCheck(Text paramName, int levelID);
    void EventLevelEnd(int levelID, Text result);
    void EventInGameDie(int levelID);
    void EventInGameAction(int levelID, int levelRetry, float ingameDuration, int actionIndex);
    void EventPrepareLevel(int levelID);
    void StageStart(int stage, const StageStats& stats, const std::array<StageArtifact, 4>& artifacts);
    void StageEnd(int stage, bool win, bool revive, const StageStats& stats);
    void SkillPick(int stage, Text skill);

    // The economy.
    void EventResourceChange(Text category, Text name, std::int64_t value, bool isEarn);
    void EventPurchaseItem(Text purchaseItemId, std::int64_t price);
    void UpdateResource(Text itemCategory, Text itemName, Text source, std::int64_t value, TypeActionResources type);

    // Where the player came from.
    void EventTestSegment(int value);
    void EventCampaignDetails(const AttributionRecord& attribution);
    void EventAppOpen(const AttributionRecord& attribution);

    void SetProperty_CreatedTimestamp(std::int64_t unixSeconds);
    void SetProperty_RewardAdsWatchCount(int count);
    void SetProperty_InterstitialAdsCount(int count);
    void SetProperty_TestSegment(int segment);
    void SetProperty_BestLevel(int level);
    void SetProperty_GameCount(int count);
    void SetProperty_CurrentLevelTime(float seconds);
    void SetProperty_Level(int level);
    void SetProperty_Coin(int coin);
    void SetProperty_CoinConsumed(int coin);
    void SetProperty_LoginDayCount(int days);
    void SetProperty_LevelIdOrigin(int levelID);
    void SetProperty_PlayTime(float seconds);

protected:
    // Runs while the hub itself is still being built, so it only keeps the reference and must not
    // call the hub.
    explicit FirebaseTrackingBase(BaseTracking& hub) : hub(hub) {}

private:
    // Subtracted as `double` and narrowed afterwards, so that a large clock reading does not cost
    // the result its fractions.
    float SecondsInLevel() const { return static_cast<float>(Time::RealNow() - currentLevelTime); }

    BaseTracking& hub;
    // Until the first level start it runs from the sender's creation, and a level's end does not
    // stop it.
    double currentLevelTime = Time::RealNow(); // when the level began
    // Filled only while the hub is not ready, and emptied in one go when it becomes so.
    std::vector<FirebaseTrackingData> listEventCache;
};

// The base cannot be created on its own, its constructor being protected; this is the type that
// the hub holds.
class TovarinFirebaseTracking final : public FirebaseTrackingBase {
public:
    explicit TovarinFirebaseTracking(BaseTracking& hub) : FirebaseTrackingBase(hub) {}
};
