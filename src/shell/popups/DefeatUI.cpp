/*
 * Reports the lost stage, then offers the wave's gold as it is or multiplied by a sweep that the
 * player stops. Either choice ends in PayAndReplay, which pays, closes the popup and tells the
 * battle whether a video was watched.
 */
#include "shell/popups/DefeatUI.hpp"

#include "engine/core/Log.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "services/analytics/EventNames.hpp"
#include "shell/screens/Economy.hpp"
#include "shell/screens/ScreenFit.hpp"

void DefeatUI::OnFirstFrame() {
    BindChoice(std::bind_front(&DefeatUI::OnReplayWave, this));
    SetFitUI();
}

void DefeatUI::SetFitUI() {
    ScreenFit::PlaceOnSmallPhones(*holder, 75, 91);
}

void DefeatUI::OnShown() {
    LogInfo("==============Defeat UI====================");
    const int stage = PlayerDataPrefabs::CURRENT_STAGE();
    Tracking().EventLevelCheck(TovarinEventName::LEVEL_LOSE, stage);
    Tracking().EventLevelEnd(stage, "lose");
    Quillon::Sound::SoundManager::PlaySound(SoundName::Lose);
    StartSweep(goldDefeatedWave);
}

void DefeatUI::OnReplayWave(bool watchAds) {
    // The sweep stops on both choices, but its result counts just for the video. It is captured
    // now, so the payout matches what the player stopped at.
    const std::int64_t multiplied = StopSweep();
    if (watchAds) {
        ShowBonusVideo(WhileOpen([this, multiplied] { PayAndReplay(multiplied, true); }));
    } else {
        PayAndReplay(goldDefeatedWave, false);
    }
}

void DefeatUI::PayAndReplay(std::int64_t gold, bool watchedVideo) {
    Economy::EarnGold("lose_level", gold);
    Hide();
    // Works on a copy, so the callback may replace onReplayWave while it runs.
    if (const auto replay = onReplayWave) replay(watchedVideo);
}
