/*
 * Announces a won stage, pays its gold and lets the battle go on. OnShown reports the win and
 * starts the sound, the fireworks and the reward sweep. Either button leads to OnNextWave, which
 * fixes the amount, pays it or ties it to a video, and then hides the popup and calls the battle's
 * callback.
 */
#include "shell/popups/WinUI.hpp"

#include "foundation/GameUtils.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "services/analytics/EventNames.hpp"
#include "shell/screens/Economy.hpp"
#include "shell/screens/ScreenFit.hpp"
#include "shell/screens/UIManager.hpp"

namespace {

// The stage counter has moved on already, unless it was at its end.
int StageJustWon() {
    // The wave index counts from 0 and the stage from 1. Before the last wave, a counter of 8
    // means that stage 7 was won.
    const bool wasLast = SpawnManager::GetCurrentWaveIndex() + 1 == GameUtils::MAX_LEVEL;
    return wasLast ? GameUtils::MAX_LEVEL : PlayerDataPrefabs::CURRENT_STAGE() - 1;
}

void Pay(std::int64_t gold) {
    Economy::EarnGold("win_level", gold);
}

} // namespace

void WinUI::OnFirstFrame() {
    BindChoice(std::bind_front(&WinUI::OnNextWave, this));
    SetFitUI();
}

void WinUI::SetFitUI() {
    ScreenFit::PlaceOnSmallPhones(*holder, 15, 23);
}

void WinUI::OnShown() {
    Tracking().EventLevelCheck(TovarinEventName::LEVEL_WIN, StageJustWon());
    Tracking().EventLevelEnd(StageJustWon(), "win");
    Quillon::Sound::SoundManager::PlaySound(SoundName::Win);
    UIManager::Instance()->fireworkEff->SetActive(true);
    StartSweep(goldClearedWave);
}

void WinUI::OnHidden() {
    UIManager::Instance()->fireworkEff->SetActive(false);
}

void WinUI::OnNextWave(bool watchAds) {
    const std::int64_t multiplied = StopSweep();
    if (watchAds) {
        // Asked before the video is requested, since showing one could change the answer.
        const bool ready = AdsManager::Instance()->HaveAds();
        // The amount is captured by value, because the popup may be closed and goldClearedWave set
        // anew before the video ends.
        ShowBonusVideo([multiplied] { Pay(multiplied); });
        if (!ready) return;
    } else {
        Pay(goldClearedWave);
    }
    Hide();
    // Calls a copy, so the callback may replace onNextWave while it runs. An empty one is skipped.
    if (const auto next = onNextWave) next(watchAds);
}
