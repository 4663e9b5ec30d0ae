#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/localization/SystemLanguage.hpp"
#include "foundation/singletons/SingletonMonoDontDestroy.hpp"
#include "player_state/record/DataCreatePlayer.hpp"
#include "services/ads/AdAudience.hpp"

struct TowerInfo;
class TowerInfoSO;
namespace Quillon::Localization {
class Localization;
} // namespace Quillon::Localization

enum class TypeScene { Home, ModePlay };

// Holds the live player record for the whole run, decides the player's test segment and saves on pause and quit.
class GameManager final : public SingletonMonoDontDestroy<GameManager>, private AdAudience {
public:
    static constexpr const char* SCENE_MODE_PLAY = "ModePlay";
    static constexpr const char* SCENE_HOME = "Home";

    // Every load replaces its contents, so keep no reference into it.
    DataCreatePlayer dataCreatePlayer;
    // Rewarded videos count as watched at once and interstitials are refused.
    bool isTest = false;
    Quillon::Localization::Localization* localization = nullptr;
    std::vector<Language> systemLanguages;

    void OnCreated() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

    void Init();
    void LoadPlayerCreated();
    // The one way to save the record; it flushes the whole preference store.
    void SaveDataCreatePlayer();

    // Loads the record at once and settles the segment a second later, if whoever runs it lives that long.
    Routine FirstPlaySetUpSegment();
    static std::unique_ptr<SegmentBase> SetUpSegment(int endlessTestSegment);

    // The names and icons of the units, by level. The version says which table the first read loads; 0 is the default.
    const std::vector<TowerInfo>& TowerInfoList();
    static void SetTowerTableVersion(int version);

    void SetCheat();
    void LoadScene(TypeScene typeScene);
    static Routine LoadYourAsyncScene(std::string sceneName);

private:
    int TestSegment() const override { return dataCreatePlayer.testSegment; }
    bool IsTest() const override { return isTest; }
    Watched AdsWatched() const override { return {dataCreatePlayer.numberAds, dataCreatePlayer.interstitialAds}; }
    void CountRewarded() override;
    void CountInterstitial() override;

    Ref<SceneObject> reporter; // the on-screen log
    Ref<TowerInfoSO> towerInfo;

    FIELDS(GameManager, Component, isTest, reporter)
};
