// From the creep that decides a stage to the next stage, or to the replay.
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "foundation/timing/Delays.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "units/UnitCreep.hpp"

using PlayerDataPrefabs::CURRENT_STAGE;
using Quillon::Sound::SoundManager;

namespace {

constexpr float BannerFadeSeconds = 0.5f;
constexpr float CelebrationSeconds = 2;
constexpr int StagesPerBoss = 5;

// Calls `then` when the advert is over, or at once in the first stages.
void AfterInterstitial(std::string placement, std::function<void()> then) {
    if (CURRENT_STAGE() > GameUtils::MIN_SHOW_INTER) {
        AdsManager::Instance()->ShowInterstitialAds(std::move(placement), "", std::move(then));
    } else {
        LogInfo("No Inter yet");
        then();
    }
}

void ShowDefeat() {
    BattleScreens::Current().ChangeStage(GameState::Defeat);
}

void ShowWin() {
    BattleScreens::Current().HideCongratulations();
    BattleScreens::Current().ChangeStage(GameState::Win);
    // The stage has moved on by the time this runs: after a win in stage 5 it reads 6, and 6 % 5
    // is 1.
    const bool afterBoss = CURRENT_STAGE() % StagesPerBoss == 1;
    if (afterBoss) SoundManager::PlaySound(SoundName::MusicBackground);
}

} // namespace

void SpawnManager::ClearCleanWaveFlag(int waveIdx) {
    if (WavePure* wave = instance ? instance->FindWave(waveIdx) : nullptr) wave->clean = false;
}

void SpawnManager::CreepDestroyed(UnitCreep& creep, bool reachDest) {
    // The creep leaves the live lists first, whatever wave it belongs to. One whose wave is not
    // listed stops at the null check and decides nothing.
    RemoveActiveUnit(creep);
    WavePure* wave = instance ? instance->FindWave(creep.waveIdx) : nullptr;
    if (!wave) return;
    if (reachDest) {
        // This creep stays counted, so no later kill can clear the lost wave.
        instance->LoseStage(*wave);
    } else {
        // Balances the increment made when the creep spawned, in SpawnSubWave or SubUnitSpawned.
        --wave->activeUnitCount;
        instance->WinStageIfClear(*wave);
    }
}

void SpawnManager::LoseStage(WavePure& wave) {
    // Spawning stops even if the game is over already. The check after it keeps a further creep
    // that gets through from recording the loss again.
    StopSpawning();
    if (GameControl::IsGameOver()) return;
    GameControl::LoseGame();
    wave.Defeated();
    Tracking().SetProperty_GameCount(GameControl::gameCount);

    // Captures the index rather than the wave, because the list may grow and move its entries
    // before the player presses replay. The spawner is held by a Ref and tested, as it may be gone
    // by then.
    BattleScreens::Current().SetOnReplayWave([self = Ref(this), waveIdx = wave.waveIdx](bool) {
        if (!self) return;
        self->WaveAt(waveIdx).clean = true;
        BattleScreens::Current().ClickStartButton();
    });
    // The units are removed in this callback, before the advert is asked for, and the defeat
    // screen waits until the advert step calls back.
    GameControl::MapExplosion([self = Ref(this)] {
        LogInfo("Check Show Inter");
        if (self) self->DestroyAllUnit();
        AfterInterstitial("LoseStage", ShowDefeat);
    });
}

void SpawnManager::WinStageIfClear(WavePure& wave) {
    if (!wave.CheckClear()) return;
    // Keeps a second clear of the same wave from advancing the stage twice. StartWave resets the
    // flag, so a wave can be won again when it is replayed.
    if (wave.IsCleared()) {
        LogWarning("Error? Wave already cleared?");
        return;
    }
    wave.Cleared();
    // Stored before the callbacks below can run, since ShowWin and GoToNextWave read the stage and
    // expect the next one. At the last level the number stays where it is.
    PlayerDataPrefabs::SET_CURRENT_STAGE(std::min(CURRENT_STAGE() + 1, GameUtils::MAX_LEVEL));
    Tracking().SetProperty_BestLevel(CURRENT_STAGE());
    Tracking().SetProperty_GameCount(GameControl::gameCount);

    BattleScreens::Current().SetOnNextWave([self = Ref(this)](bool) {
        if (self) self->GoToNextWave();
    });
    BattleScreens::Current().ShowCongratulations(BannerFadeSeconds);
    SoundManager::PlaySound(SoundName::StageClear);
    Extensions::StartDelayMethod(*this, CelebrationSeconds, [waveIdx = wave.waveIdx] {
        LogInfo("Check Show Inter");
        AfterInterstitial("WinStage", ShowWin);
        LogInfo("Wave-{} cleared", waveIdx);
    });
}

void SpawnManager::GoToNextWave() {
    BattleScreens& screens = BattleScreens::Current();
    if (CURRENT_STAGE() == GameUtils::STAGE_SHOW_RATE) {
        // A scale of zero freezes scaled time as the rating screen opens. The steps below still
        // run, so the next wave's routine is started as well.
        Time::SetScale(0);
        screens.ChangeStage(GameState::Rate);
    }
    GameControl::SetCanUnlockPos();
    screens.CheckStageToActiveButtons();
    ReadyToSpawn();
    // Starts the routine directly, without the checks that Spawn makes.
    StartRoutine(SpawnNextWave());
    screens.NewWorldNotice();
}
