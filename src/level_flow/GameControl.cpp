/*
 * Drives a battle from start to game over: it keeps the life pool, shows the keep whole or
 * wrecked, picks the map for the stage and changes scenes. The static operations act on the
 * controller that OnCreated stores in `instance`. Life changes are announced through Vorn, and
 * running out of life leads from LostLife into EndGame. EndGame and LoseGame both ignore a battle
 * that is already over, so neither announces the result again until StartGame sets the state back
 * to playing.
 */
#include "level_flow/GameControl.hpp"

#include "board/TowerManager.hpp"
#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Scenes.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/pools/GameEffectPool.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "foundation/timing/Delays.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"

namespace {

constexpr float ExplosionScale = 1.5f;
constexpr float SecondsToWreck = 1.5f;
constexpr float ExplosionSeconds = 2.5f;
constexpr float MarkerHeight = 0.03f;
constexpr int FirstSnowStage = 26;

// A scene that does not exist leaves the battle as it stands, paused or not.
void ChangeScene(const std::string& name) {
    if (Scenes::Load(name)) Time::SetScale(1);
}

} // namespace

void GameControl::OnCreated() {
    instance = this;
    ObjectPoolManager::Init();
    TowerManager::Init();
    Path::Init();
    SpawnManager::Init();
    // Kept for the whole process, so entering a lower level later does not reduce it.
    highestLevelID = std::max(highestLevelID, levelID);
}

void GameControl::OnFirstFrame() {
    RscManager::MatchRscList(rscGainOnWin, 0);
}

void GameControl::Validate() const {
    if (hasbaseMap && !baseMap) throw ContentError("hasbaseMap is set, but baseMap is empty");
}

void GameControl::OnFixedStep() {
    if (!regenLife || lifeRegen == 0 || (capLife && life >= lifeCap)) return;
    // GainLife takes whole numbers, so fractions are collected here. A cache of 1.3 gives one life
    // and keeps 0.3 for later steps.
    lifeRegenCached += lifeRegen * lifeRegenMul * Time::FixedStep;
    if (lifeRegenCached <= 1) return;
    const float whole = std::floor(lifeRegenCached);
    GainLife(static_cast<int>(whole));
    lifeRegenCached -= whole;
}

void GameControl::GainLife(int value) {
    if (!instance || value == 0) return;
    GameControl& self = *instance;
    if (self.capLife) {
        if (self.life >= self.lifeCap) return;
        // With life 8 and a cap of 10, a gain of 5 is cut to 2. A pool that is already full
        // returns above without an event.
        value = std::min(value, self.lifeCap - self.life);
    }
    self.life += value;
    Vorn::OnLifeChanged(self.life);
}

void GameControl::LostLife(int value) {
    if (!instance || value == 0) return;
    // Life stops at zero, and listeners hear of that zero before EndGame runs and judges the
    // battle lost.
    instance->life = std::max(0, instance->life - value);
    Vorn::OnLifeChanged(instance->life);
    if (instance->life <= 0) EndGame();
}

void GameControl::ModifyLifeCap(int value) {
    if (!CapLife() || value == 0) return;
    GameControl& self = *instance;
    self.lifeCap += value;
    // Raising the cap also grants the added life, while lowering it only trims: 7 of 10 becomes 12
    // of 15 after +5, but 5 of 5 after -5.
    self.life = std::min(self.life + std::max(value, 0), self.lifeCap);
    Vorn::OnLifeChanged(self.life);
}

void GameControl::ModifyLifeRegen(float value) {
    if (instance) instance->lifeRegen += value;
}

void GameControl::ModifyLifeRegenMultiplier(float value) {
    // Bonuses add up rather than compound: two calls with 0.5 take a multiplier of 1 to 2.
    if (instance) instance->lifeRegenMul += value;
}

void GameControl::StartGame() {
    if (!instance) return;
    instance->gameState = Vorn::GameState::Playing;
    ResetMap();
}

void GameControl::EndGame() {
    if (!instance || IsGameOver()) return;
    GameControl& self = *instance;
    // Set before the rewards and the event, so a listener that calls EndGame again returns at once
    // and the rewards are not granted twice.
    self.gameState = Vorn::GameState::Over;
    self.playerWon = self.life > 0;
    if (self.playerWon) {
        RscManager::GainRsc(self.rscGainOnWin, RscManager::GainType::Generic);
        PerkManager::GainRsc(self.perkRscGainOnWin);
        RscManager::CachedRsc();
        PerkManager::CachedProgress();
    } else {
        LogInfo("Game Over False    {}", EnumName(self.gameState));
    }
    Vorn::OnGameOver(self.playerWon);
}

// Grants no rewards and leaves `life` alone, so listeners must take the defeat from the event's
// value and not from the remaining life.
void GameControl::LoseGame() {
    if (!instance || IsGameOver()) return;
    Tracking().EventInGameDie(PlayerDataPrefabs::CURRENT_STAGE());
    instance->gameState = Vorn::GameState::Over;
    Vorn::OnGameOver(false);
}

void GameControl::InvalidAction(const std::string& message) {
    Vorn::PopupMessage(message);
}

void GameControl::MapExplosion(std::function<void()> finish) {
    if (!instance) return;
    GameControl& self = *instance;
    explosionEff = GameEffectPool::Instance()->GetEffectByType(GameEffectType::Destroyed);
    // The timers below start even when the pool gives no effect, so the keep is still wrecked and
    // `finish` still follows one second later.
    if (explosionEff) {
        explosionEff->SetParent(self.explosionPoint.Get());
        explosionEff->SetLocalPosition({});
        explosionEff->SetLocalRotation({});
        explosionEff->SetLocalScale(ExplosionScale);
    }
    Extensions::StartDelayMethod(self, SecondsToWreck, [&self] { self.SetWreckWeight(100); });
    Extensions::StartDelayMethod(self, ExplosionSeconds, std::move(finish));
}

void GameControl::ResetMap() {
    // The reference is cleared as the effect is taken, so a second reset cannot return the same
    // object to the pool twice. This part also works without a controller.
    if (SceneObject* effect = std::exchange(explosionEff, nullptr).Get()) {
        GameEffectPool::Instance()->ReturnToEffectPool(GameEffectType::Destroyed, *effect);
    }
    if (instance) instance->SetWreckWeight(0);
}

void GameControl::SetWreckWeight(float weight) {
    if (hasbaseMap) baseMap->blendWeight = weight;
}

void GameControl::SetCanUnlockPos() {
    if (!instance || !instance->canUnlockSlot) return;
    SceneObject& marker = *instance->canUnlockSlot;
    // Slots count from 0, so the number of unlocked slots is also the index of the first locked
    // one: with 5 unlocked, that is slot 5. The range check must come before `at`, which throws on
    // an index past the end.
    const int firstLocked = PlayerDataPrefabs::SLOT_COUNT();
    const bool shown = firstLocked < GameUtils::BOARD_SLOT_COUNT && PlayerDataPrefabs::CURRENT_STAGE() != 1;
    marker.SetActive(shown);
    if (!shown) return;
    const Vec3 slot = TowerManager::SelectInfos().at(static_cast<std::size_t>(firstLocked)).GetPos();
    marker.SetPosition({slot.x, MarkerHeight, slot.z});
}

void GameControl::ActiveMap() {
    const bool snow = PlayerDataPrefabs::CURRENT_STAGE() >= FirstSnowStage;
    // Entry 0 shows before stage 26 and entry 1 from then on; further entries would stay hidden.
    for (std::size_t i = 0; i < mapObjs.size(); ++i) mapObjs[i]->SetActive(i == (snow ? 1 : 0));
    if (snowFX) snowFX->SetActive(snow);
}

// Works without a controller, as it needs only the active scene's name, whereas the two functions
// below read their scene names from the controller.
void GameControl::RestartLevel() {
    LogInfo("Restart level");
    ChangeScene(Scenes::ActiveName());
}

void GameControl::NextLevel() {
    if (!instance) return;
    LogInfo("load next level");
    ChangeScene(instance->nextLevelName);
}

void GameControl::MainMenu() {
    if (!instance) return;
    LogInfo("load main menu");
    ChangeScene(instance->mainMenuName);
}
