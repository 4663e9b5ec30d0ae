#pragma once

#include "engine/core/ProcessWide.hpp"
#include "shell/popups/Popup.hpp"

class Image;
class TowerInfoSO;

// Offers, for a video, the unit that the player could not afford.
class FreeUnitUI final : public Popup {
public:
    // Places the unit. The HUD sets it before it requests the popup.
    static inline auto& claimUnitCallback = ProcessWide<std::function<void()>>();

    FreeUnitUI() : Popup({.pausesGame = true, .showsRectangle = true}) {}

    void OnClaimUnit();

    void OnCreated() override;

    Ref<SceneObject> popUp;
    Ref<Button> claimButton;
    Ref<Button> closeBg;
    Ref<Button> closeButton;
    Ref<Image> towerIcon;
    Ref<TowerInfoSO> towerInfo;

private:
    void OnShown() override;

    FIELDS(FreeUnitUI, Popup, popUp, claimButton, closeBg, closeButton, towerIcon, towerInfo)
};
