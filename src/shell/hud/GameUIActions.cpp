// What the HUD's buttons do.

#include "board/TowerManager.hpp"
#include "board/TutorialManager.hpp"
#include "board/UnitReports.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/utilities/Extension.hpp"
#include "level_flow/BattlePrices.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/ads/AdvertisementManager.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "shell/hud/GameUI.hpp"
#include "shell/popups/FreeUnitUI.hpp"
#include "shell/screens/Economy.hpp"
#include "shell/screens/UIManager.hpp"
#include "shell/widgets/AddListener.hpp"

using namespace PlayerDataPrefabs;

namespace {

// A merge takes two units, so the tutorial turns to merging after the second purchase.
constexpr int TutorialPurchases = 2;

void Toast(std::string_view message) {
    UIManager::Instance()->ShowMessage(message, true);
}

void Request(GameState state) {
    UIManager::Instance()->ChangeStage(state);
}

// Used for the free unit, store and setting screens. Frenzy, auto merge and the debug screen go
// through Request alone, which leaves the time scale as it is here.
void PauseAndRequest(GameState state) {
    Time::SetScale(0);
    Request(state);
}

// Pays what the next stage would. The reward follows from the wave's index alone, so the last stage has one too.
void GrantFreeGold() {
    Tracking().EventResourceChange("free", "gold", 0, true);
    // Wave indices start at 0, so the number of stage 4, used as an index, means the wave of stage
    // 5.
    const int amount = WavePure(CURRENT_STAGE()).GetGoldOnCleared();
    SET_CURRENT_GOLD(CURRENT_GOLD() + amount);
    Toast(fmt::format("You GOT {} GOLD", amount));
}

} // namespace

void GameUI::BindButtons() {
    // The listener is given a name made of both parts, such as "GameUI_StoreButton". The shop
    // button below is bound without one.
    const auto bind = [](Button& button, const char* suffix, std::function<void()> handler) {
        Extension::AddListener(button, std::move(handler), std::string(PopupName) + suffix);
    };
    bind(*buyGoldTowerButton, "_BuyTowerButton", [this] { OnBuyTower(false); });
    bind(*frenzyButton, "_FrenzyButton", [this] { OpenFrenzy(); });
    bind(*autoMergeButton, "_AutoMergeButton", [this] { OpenAutoMerge(); });
    bind(*storeButton, "_StoreButton", [this] { OpenStore(); });
    bind(*startButton, "_StartButton", [this] { OnStart(); });
    bind(*settingButton, "_SettingButton", [this] { OnSetting(); });
    Extension::AddListener(*shopButton, [this] { OnShopClicked(); });

    for (const Gate& gate : Gates()) {
        // The stage is copied into the handler because the gate belongs to a temporary array that
        // is gone once the loop ends, long before a click.
        gate.locked.onClick.Connect(*this, [stage = gate.stage] { Toast(fmt::format("UNLOCK AT STAGE {}", stage)); });
    }
    shopLocked->onClick.Connect(*this, [] { Toast("COMING SOON"); });
    cheatBtn->onClick.Connect(*this, [] { Request(GameState::Cheat); });
}

void GameUI::OnStart() {
    ChangeBars([this] {
        Extension::Hide(*startButton);
        Extension::Show(*bottomBar);
    });
    Extension::Hide(*cheatBtn);
    // Until the tutorial has been passed, the start only brings up the bottom bar and points at
    // the buy button; no wave is spawned from here.
    if (!GameManager::Instance()->dataCreatePlayer.isPassTutorial) {
        TutorialManager::Instance()->ShowTutorial(buyGoldTowerButton->Owner(), 10, "Click to buy an unit", false);
        return;
    }
    GameControl::StartGame();
    SpawnManager::instance->ReadyToSpawn();
    SpawnManager::Spawn();
}

void GameUI::OnBuyTower(bool useAds) {
    // Checked before the price, so a player with a full board isn't offered a video for a unit
    // that has no place.
    if (TowerManager::IsFull()) return Toast("Not enough slot");
    // Read before the unit is built, so the price paid is the one that the gold was compared with.
    const std::int64_t cost = GameUtils::GetBuyTowerCost(HIGHEST_TOWER_LEVEL());
    if (!useAds && CURRENT_GOLD() < cost) return OnBuyTowerAds();

    const int level = TowerManager::NewBuildTower(-1, -1);
    // Leaving here keeps a failed placement from being paid for or reported.
    if (level < 0) return;
    if (useAds) {
        ReportUnits("free_unit", level, 1);
        return;
    }
    Economy::PayForUnit(cost, level);
    // Units earned by video have returned above, so only purchases for gold count. The count goes
    // up whether or not the tutorial is showing, and the equality lets this step happen once at
    // most.
    if (++buyTowerCount == TutorialPurchases && TutorialManager::Instance()->IsShow()) {
        AdvertisementManager::Instance()->HideMREC();
        TutorialManager::Instance()->MoveHand(false, "Move units with the same level to merge");
    }
}

void GameUI::OnBuyTowerAds() {
    // The callback runs after this method has returned, so it holds a Ref to the HUD. It enters
    // OnBuyTower with true, which skips the price but still checks for a free slot.
    FreeUnitUI::claimUnitCallback = [hud = Ref(*this)] {
        Extension::Show(*hud->buyGoldTowerButton);
        hud->OnBuyTower(true);
    };
    PauseAndRequest(GameState::FreeUnit);
}

void GameUI::OnShopClicked() {
    // Without a video ready the player gets a message and no request is made. The gold is granted
    // in the callback, not here.
    if (!AdvertisementManager::Instance()->IsReadyVideo()) return Toast("NO ADS AVAIABLE");
    AdsManager::Instance()->ShowRewardVideo("GamePlay", "FreeGold", GrantFreeGold, LogVideoFailed);
}

void GameUI::OpenFrenzy() {
    Request(GameState::Frenzy);
}

void GameUI::OpenAutoMerge() {
    Request(GameState::AutoMerge);
}

void GameUI::OpenStore() {
    PauseAndRequest(GameState::Store);
}

void GameUI::OnSetting() {
    PauseAndRequest(GameState::Setting);
}
