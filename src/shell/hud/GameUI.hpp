#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Signal.hpp"
#include "engine/scene/Component.hpp"
#include "shell/hud/WaveProgressBubble.hpp"
#include "shell/widgets/SpriteList.hpp"

class Button;
class ScreenCollider;
class TrashedUnit;
class UiRect;

// The battle's HUD, which stays visible under every popup.
class GameUI final : public Component {
public:
    static constexpr const char* PopupName = "GameUI";

    // The level of the unit that the buy button sells.
    static int OfferedLevel();

    // Brings the gates, the gold, the price and the map up to date.
    void InitUI();
    // Back to the look before a stage has begun.
    void ResetUI();

    void CheckStageToActiveButtons();
    void UpdateCoin(std::int64_t value);
    void UpdateNewCost(std::int64_t value);
    void UpdateFrenzyTime(int timeLeft);
    void UpdateAutoMergeTime(int timeLeft);

    // `wave` counts from 0.
    void UpdateWave(int wave, int totalCreepsNum);
    // One more creep of the wave has died.
    void SetCurrentFill();
    // Does nothing unless this is a boss stage.
    void BossNotice();
    // Shows the map of the stored stage.
    void NewWorldNotice();
    void FadeOutNewWorldBox();

    // During a player's drag the trash area takes the place and size of the buy button, which it hides, or of the
    // start button before the stage has begun, when the bottom bar is hidden. The button that it hid comes back when
    // the drag ends; a stage that begins or is reset meanwhile moves the area to the button then on screen.
    void ShowTrash(ScreenCollider& area);
    void HideTrash();
    // Over the bin the unit's picture stands in for the unit, which the bin would hide; without a point it goes.
    void HoldOverTrash(int level, std::optional<Vec2> screenPoint);
    void ShowTrashed(int level, Vec2 screenPoint);

    void OnStart();
    // With `useAds` the unit has been earned by a video and costs nothing.
    void OnBuyTower(bool useAds);
    // Offers the unit for a video.
    void OnBuyTowerAds();
    // Free gold for a video.
    void OnShopClicked();
    void OpenFrenzy();
    void OpenAutoMerge();
    void OpenStore();
    void OnSetting();

    // Authoring aids.
    void TestDuplicateAvatar() { towerIcons = EachTwice(towerIcons); }
    void TestCreateUniqueAvatar() { towerIconsV3 = WithoutRepeats(towerIcons); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void Validate() const override;

    Ref<Button> startButton;
    Ref<SceneObject> topBar;
    Ref<SceneObject> bottomBar;
    // What the bars hold; each is kept clear of the banner wherever its bar stands.
    Ref<UiRect> topDock;
    Ref<UiRect> bottomDock;
    Ref<Image> bossCommingBox;
    Ref<Image> bossCommingText;
    Ref<Image> newWorldBox;
    Ref<Label> newWorldText;
    Ref<Button> cheatBtn;
    Ref<Label> coinText;
    Ref<Button> buyGoldTowerButton;
    Ref<Button> settingButton;
    Ref<Button> frenzyButton;
    Ref<Button> frenzyLocked;
    Ref<Label> frenzyDisplayText;
    Ref<Button> autoMergeButton;
    Ref<Button> autoMergeLocked;
    Ref<Label> autoMergeDisplayText;
    Ref<Button> storeButton;
    Ref<Button> storeLocked;
    Ref<Button> shopButton;
    Ref<Button> shopLocked;
    Ref<Label> buyTowerCostText;
    Ref<Image> towerIcon;
    Ref<TrashedUnit> trashedUnit;
    std::vector<WaveProgressBubble> waveBubbles;
    SpriteList towerIcons;
    SpriteList towerIconsV3;

private:
    static constexpr int CurrentBubble = 2;

    // A button that its locked twin stands in for until a stage is reached.
    struct Gate {
        Button& open;
        Button& locked;
        int stage;
    };

    std::array<Gate, 3> Gates() const;
    SceneObject& ButtonOnScreen() const;
    // Shows the button that the trash area stands in for, if any, and lets the area go.
    void GiveBackButton();
    // Runs a change of the bars, with the trash area, if it is out, moved to the button on screen afterwards.
    void ChangeBars(const std::function<void()>& change);
    void PlaceBars();
    Routine KeepDockAboveBanner();
    void BindButtons();
    Routine InitAtEndOfFrame();

    int buyTowerCount = 0; // bought for gold in this scene
    Ref<SceneObject> hiddenForTrash;
    Ref<ScreenCollider> trashArea; // while it stands in for that button
    int totalCreepsInWave = 0;
    int numOfDeadCreep = 0;
    Connection creepDies = Connection::None;

    FIELDS(GameUI, Component, startButton, topBar, bottomBar, topDock, bottomDock, bossCommingBox, bossCommingText,
           newWorldBox, newWorldText, cheatBtn, coinText, buyGoldTowerButton, settingButton, frenzyButton, frenzyLocked,
           frenzyDisplayText, autoMergeButton, autoMergeLocked, autoMergeDisplayText, storeButton, storeLocked,
           shopButton, shopLocked, buyTowerCostText, towerIcon, trashedUnit, waveBubbles)
};
