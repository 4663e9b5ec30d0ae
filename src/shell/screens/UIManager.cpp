/*
 * Shows the battle scene's popups one after another by means of a stack of states and waiting
 * routines. A request waits until the top state is `Play`, then pushes its own state and switches
 * the screens' objects to match. When the popup has hidden itself, `ToPreviousState` pops that
 * state, which lets the next waiting request through. The same object shows the toast, places the
 * slot's timer over the board and prepares the scene's sound and countdowns at the start.
 */
#include "shell/screens/UIManager.hpp"

#include <array>

#include <fmt/core.h>

#include "engine/animation/Animator.hpp"
#include "engine/content/EnumNames.hpp"
#include "engine/core/Errors.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "foundation/timing/Delays.hpp"
#include "level_flow/GameControl.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/ads/AdsManager.hpp"
#include "shell/hud/GameUI.hpp"
#include "shell/screens/ListedOnce.hpp"

namespace {

constexpr float CoverSeconds = 0.5f;
constexpr float MessageSeconds = 1.5f;

} // namespace

constexpr auto UIManager::ScreenTable() {
    // Pointers to members let the table be built at compile time, without an instance, and serve
    // both `Validate` and the switching of screens.
    constexpr auto table = std::to_array<Screen>({
        {GameState::Play, &UIManager::gameUI},
        {GameState::NewTower, &UIManager::newTowerUI},
        {GameState::UnlockSlot, &UIManager::slotUnlockUI},
        {GameState::Defeat, &UIManager::defeatUI},
        {GameState::Win, &UIManager::winUI},
        {GameState::Frenzy, &UIManager::frenzyUI},
        {GameState::AutoMerge, &UIManager::autoMergeUI},
        {GameState::Store, &UIManager::storeUI},
        {GameState::Setting, &UIManager::settingUI},
        {GameState::Rate, &UIManager::rateUI},
        {GameState::FreeUnit, &UIManager::freeUnitUI},
        {GameState::Cheat, &UIManager::cheatUI},
    });
    static_assert(ListsEachOnce<NotListedOnce(table, &Screen::state).value_or(NoValue<GameState>)>());
    return table;
}

void UIManager::OnCreated() {
    SingletonMono::OnCreated();
    // The base call can leave this object marked for destruction; it must then not attach the
    // battle link or start anything.
    if (Owner().IsBeingDestroyed()) return;
    BattleScreens::Attach(link, *this);

    bgUI->SetActive(true);
    HideMessage();
    SetTimeToUnlockSlot();
    SetTimeToDoubleDamage();
    // An empty stack reads as `Play`, so this request has no popup to wait for. It puts `Play` at
    // the bottom, where `ToPreviousState` leaves it.
    ChangeStage(GameState::Play);
    AdsManager::Instance()->LoadBannerAds();
    StartSound();
    GameControl::SetCanUnlockPos();
    // Until the tutorial is passed, each start of the scene sets the gold back to the starting
    // sum, so what an unfinished tutorial earned or spent does not carry over.
    if (!GameManager::Instance()->dataCreatePlayer.isPassTutorial) {
        PlayerDataPrefabs::SET_CURRENT_GOLD(PlayerDataPrefabs::StartGold);
    }
    DisableTimeUI();
    Extensions::StartDelayMethod(*this, CoverSeconds, [this] { bgUI->SetActive(false); });
}

// This countdown starts later than the other two. Its tick switches an effect through the instance
// of `GameControl` and passes over it if there is none yet.
void UIManager::OnFirstFrame() {
    SetTimeToAutoMerge();
}

void UIManager::Validate() const {
    // `GameUI()` dereferences this component without a test, so its absence has to be caught here.
    if (!gameUI || !gameUI->Get<::GameUI>()) throw ContentError("gameUI must name an object with a GameUI");
    for (const auto& [state, object] : ScreenTable()) {
        const SceneObject* screen = (this->*object).Get();
        if (!screen) throw ContentError(fmt::format("the screen state {} needs its object", EnumName(state)));
        // The HUD is exempt because it shows in every state. A popup left on would be visible
        // without a state on the stack.
        if (screen != gameUI.Get() && screen->IsActiveSelf()) {
            throw ContentError(screen->Name() + " must start inactive");
        }
    }
}

void UIManager::StartSound() {
    using Quillon::Sound::SoundManager;
    // The music starts even if the player has switched it off; it then plays at volume 0.
    SoundManager::PlaySound(SoundName::MusicBackground);
    SoundManager::SetGlobalSoundsVolume(PlayerDataPrefabs::SOUND_ON() ? 1 : 0);
    SoundManager::SetGlobalMusicVolume(PlayerDataPrefabs::MUSIC_ON() ? 1 : 0);
}

void UIManager::ChangeStage(GameState state) {
    StartRoutine(WaitForPlayStateAndChangeState(state));
}

Routine UIManager::WaitForPlayStateAndChangeState(GameState state) {
    // Several requests can wait here, each in its own routine. The push below makes the current
    // state differ from `Play` and so holds back the others: if `Win` and `Rate` are both
    // requested during play, one shows first and the other waits until that state is popped.
    co_await Until([this] { return CurrentState() == GameState::Play; });
    stateStack.push_back(state);
    for (const auto& [shows, object] : ScreenTable()) {
        (this->*object)->SetActive(shows == GameState::Play || shows == state);
    }
}

void UIManager::ToPreviousState() {
    // No object is switched here, which is why the popup must already be hidden. The size test
    // keeps the bottom entry.
    if (stateStack.size() > 1) stateStack.pop_back();
}

GameUI& UIManager::GameUI() const {
    return *gameUI->Get<::GameUI>();
}

void UIManager::UpdateWave(int wave, int totalCreeps) {
    GameUI().UpdateWave(wave, totalCreeps);
}

void UIManager::ShowMessage(std::string_view message, bool autoHide) {
    messageObj->SetActive(true);
    messageText->SetText(message);
    // The delay runs on real time, so the toast also goes away while the game is paused.
    if (autoHide) Extensions::StartDelayMethodRealTime(*this, MessageSeconds, [this] { HideMessage(); });
}

void UIManager::HideMessage() {
    messageObj->SetActive(false);
}

std::string_view UIManager::Message() const {
    // Hiding leaves the old text in the label, so the object's activity decides and not the text.
    return messageObj->IsActive() ? messageText->Text() : std::string_view();
}

void UIManager::SetTimeCountDownForSlot(Vec3 slotWorldPosition) {
    const Ref<Camera> camera = Camera::Main();
    // The slot's world position becomes a screen point through the main camera, then a point in
    // this object's rectangle. This happens once per call, so the timer does not follow a later
    // camera move.
    timeHolder->SetAnchoredPosition(GetAnchoredPosFromScreenPoint(camera->WorldToScreen(slotWorldPosition)));
    timeHolder->Owner().SetActive(true);
}

void UIManager::DisableTimeUI() {
    timeHolder->Owner().SetActive(false);
}

Vec2 UIManager::GetAnchoredPosFromScreenPoint(Vec2 screenPoint) const {
    return UiRect::Of(Owner()).ScreenToLocal(screenPoint);
}

void UIManager::NoNaming() {
    // Inactive children are included so that the buttons of popups not yet opened are covered too.
    // Buttons added after this call are not.
    for (const Button* button : Owner().GetAllInChildren<Button>(Inactive::Include)) {
        if (auto* animator = button->Owner().Get<Animator>()) animator->SetUnscaled(true);
    }
}
