/*
 * Moves the player record between storage and memory, and keeps the state that hangs on it: the
 * test segment, the ad counts and the table of units. FirstPlaySetUpSegment runs as a coroutine
 * that loads the record, waits, settles the segment, saves and loads again. The other methods work
 * on the same live record, so a pause or quit during that wait saves it as it stands.
 */
#include "player_state/GameManager.hpp"

#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/storage/Preferences.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/utilities/Text.hpp"
#include "player_state/inventory/ResourcesUtil.hpp"
#include "player_state/tables/TowerInfoSO.hpp"
#include "services/RemoteConfigHandler.hpp"
#include "services/analytics/BaseTracking.hpp"

namespace {

constexpr int MinTestSegment = 0;
constexpr int MaxTestSegment = 1;
constexpr int UndecidedSegment = -1;

// Read when TowerInfoList first loads its table, so set it before that call; a table already held
// is not loaded again.
int& towerTableVersion = ProcessWide(0);

// A stored count may be anything.
int OneMore(int count) {
    // At the largest int the count stays where it is, because adding one to it would be undefined
    // behaviour.
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

} // namespace

void GameManager::OnCreated() {
    Attach(*this);
}

void GameManager::OnPauseChanged(bool paused) {
    // A phone may end a paused app without a quit event, so the pause has to save too.
    if (paused) SaveDataCreatePlayer();
}

void GameManager::OnQuit() {
    SaveDataCreatePlayer();
}

void GameManager::Init() {
    using enum SystemLanguage;
    // Some codes are not the ISO ones, such as "sp" for Spanish and "zhcn" for simplified Chinese,
    // so match them exactly as written. Assigning the whole list keeps a second call from doubling
    // it.
    systemLanguages = {
        {"en", "English", English},
        {"fr", "Français", French},
        {"ja", "日本語", Japanese},
        {"ko", "한국어", Korean},
        {"zhcn", "简体中文", ChineseSimplified},
        {"zhtw", "繁體中文", ChineseTraditional},
        {"ru", "Русский", Russian},
        {"pt", "Português", Portuguese},
        {"id", "Indonesia", Indonesian},
        {"sp", "Español", Spanish},
        {"vi", "Tiếng Việt", Vietnamese},
        {"th", "ไทย", Thai},
    };
}

void GameManager::LoadPlayerCreated() {
    dataCreatePlayer = UtilityGame::LoadDataCreatePlayer();
    ResourcesUtil::Instance()->InitResources();
}

void GameManager::SaveDataCreatePlayer() {
    UtilityGame::SaveUserData(dataCreatePlayer);
    Preferences::Flush();
}

Routine GameManager::FirstPlaySetUpSegment() {
    // Loaded before anything is set, because the save further down writes the whole record and
    // would otherwise replace the stored progress.
    LoadPlayerCreated();
    // This launch has fetched nothing yet, so it is an earlier launch's value.
    const std::optional<int> remote = ParseNumber<int>(RemoteConfigHandler::GetData(RemoteConfigKeys::SEGMENT_ID));
    co_await RealSeconds(1);

    int segment = remote.value_or(UndecidedSegment);
    // A remote value of -1 counts the same as none: both lead to a random draw. Any other number
    // is used as it came.
    if (segment == UndecidedSegment) {
        segment = GameUtils::GetSegmentId(Random::Range(MinTestSegment, MaxTestSegment + 1));
    }
    dataCreatePlayer.segment = SetUpSegment(segment);
    dataCreatePlayer.testSegment = dataCreatePlayer.segment->SegmentNum();
    Tracking().SetProperty_TestSegment(segment);
    SaveDataCreatePlayer();
    LogInfo("Endless Test Segment : {} -- connect remote config : {}", segment, remote ? "True" : "False");
    // Runs after the save, so the reloaded record already holds the new segment; the resources are
    // set up again with it.
    LoadPlayerCreated();
}

std::unique_ptr<SegmentBase> GameManager::SetUpSegment(int endlessTestSegment) {
    // Any id but that of Segment1331, even an unknown one, gives Segment1330, so the result is
    // never null and the caller can use it unchecked.
    if (endlessTestSegment == Segment1331::Id) return std::make_unique<Segment1331>();
    return std::make_unique<Segment1330>();
}

const std::vector<TowerInfo>& GameManager::TowerInfoList() {
    if (!towerInfo) towerInfo = TowerInfoSO::Load(towerTableVersion);
    return towerInfo->towerList;
}

void GameManager::SetTowerTableVersion(int version) {
    towerTableVersion = version;
}

void GameManager::SetCheat() {
    isTest = true;
    if (reporter) reporter->SetActive(true);
}

void GameManager::LoadScene(TypeScene typeScene) {
    if (typeScene == TypeScene::Home) StartRoutine(LoadYourAsyncScene(SCENE_HOME));
    if (typeScene == TypeScene::ModePlay) StartRoutine(LoadYourAsyncScene(SCENE_MODE_PLAY));
}

// Takes the name by value, since a coroutine can outlive the argument it was called with.
Routine GameManager::LoadYourAsyncScene(std::string sceneName) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(sceneName);
    while (!load->IsDone()) co_await NextFrame();
}

void GameManager::CountRewarded() {
    dataCreatePlayer.SetNumberAds(OneMore(dataCreatePlayer.numberAds));
}

void GameManager::CountInterstitial() {
    dataCreatePlayer.SetInterstititialAdsCount(OneMore(dataCreatePlayer.interstitialAds));
}
