#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Signal.hpp"
#include "foundation/singletons/SingletonMono.hpp"
#include "level_flow/GameState.hpp"
#include "shell/screens/BattleLink.hpp"

class FadeGroup;
class GameUI;
class Label;
class ScreenCollider;
class UiRect;

// The battle scene's screen manager, on its main canvas. It shows one popup at a time over the HUD, shows the toast
// and runs the three countdowns, which tick once a real second also while the game is paused.
class UIManager final : public SingletonMono<UIManager> {
public:
    // Raised by every tick, the last one too, with the seconds left.
    Signal<bool /*running*/, int> onUnlockCooldownCallback;
    Signal<int> onDoubleCooldownCallback;
    Signal<int> onAutoMergeCooldownCallback;

    Ref<ScreenCollider> trashCollider;
    Ref<SceneObject> fireworkEff;
    Ref<FadeGroup> congratsBanner;

    GameState CurrentState() const { return stateStack.empty() ? GameState::Play : stateStack.back(); }
    // Shows that screen now, or else when the popups requested before it have closed.
    void ChangeStage(GameState state);
    // For a popup that has hidden itself.
    void ToPreviousState();

    ::GameUI& GameUI() const;
    void UpdateWave(int wave, int totalCreeps);

    // No timer is ever cancelled, so that of an earlier message also hides a later one.
    void ShowMessage(std::string_view message, bool autoHide);
    void HideMessage();
    // Empty while the toast is hidden.
    std::string_view Message() const;

    // Each ticks now and replaces the pending tick. Call it after changing the stored time.
    void SetTimeToUnlockSlot();
    void SetTimeToDoubleDamage();
    void SetTimeToAutoMerge();

    // The unlock's countdown over the board.
    void SetTimeCountDownForSlot(Vec3 slotWorldPosition);
    void DisableTimeUI();
    Vec2 GetAnchoredPosFromScreenPoint(Vec2 screenPoint) const;

    // Lets the buttons' animators run while the game is paused.
    void NoNaming();

    void OnCreated() override;
    void OnFirstFrame() override;
    void Validate() const override;

private:
    struct Screen {
        GameState state;
        Ref<SceneObject> UIManager::*object;
    };
    // Each `GameState` with the field of the object that it shows, in any order; the build fails unless every state
    // is there once.
    static constexpr auto ScreenTable();
    Routine WaitForPlayStateAndChangeState(GameState state);
    void StartSound();

    Ref<SceneObject> gameUI;
    Ref<SceneObject> newTowerUI;
    Ref<SceneObject> slotUnlockUI;
    Ref<SceneObject> defeatUI;
    Ref<SceneObject> winUI;
    Ref<SceneObject> frenzyUI;
    Ref<SceneObject> autoMergeUI;
    Ref<SceneObject> storeUI;
    Ref<SceneObject> settingUI;
    Ref<SceneObject> rateUI;
    Ref<SceneObject> freeUnitUI;
    Ref<SceneObject> cheatUI;
    Ref<SceneObject> messageObj;
    Ref<Label> messageText;
    Ref<UiRect> timeHolder;
    Ref<SceneObject> bgUI; // covers the scene while it starts

    std::vector<GameState> stateStack;
    RoutineHandle unlockTick;
    RoutineHandle doubleDamageTick;
    RoutineHandle autoMergeTick;
    BattleLink link{*this};

    FIELDS(UIManager, Component, trashCollider, gameUI, newTowerUI, slotUnlockUI, defeatUI, winUI, frenzyUI,
           autoMergeUI, storeUI, settingUI, rateUI, freeUnitUI, cheatUI, fireworkEff, congratsBanner, messageObj,
           messageText, timeHolder, bgUI)
};
