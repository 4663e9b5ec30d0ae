#pragma once

#include <array>

#include "engine/animation/Tween.hpp"
#include "shell/popups/Popup.hpp"
#include "shell/widgets/SpriteList.hpp"

class Image;
class Label;
class TowerInfoSO;

// Celebrates a unit level reached for the first time, with a reward that a video doubles. The screen object carries
// one of its two variants.
class NewUnitPopup : public Popup {
public:
    std::string PopupName() const final { return "NewTowerUI"; }

    // Pays once per opening, however often it is called.
    void OnClaim(bool watchAds);
    // `watchedVideo` spares the player a second advert.
    virtual void OnClose(bool watchedVideo) = 0;
    void SetUpStars(int level);

    void OnCreated() override;
    void Validate() const override;

    Ref<Button> closeButton;
    Ref<Button> claimButton;
    Ref<Button> bonusButton;
    Ref<Label> nameText;
    Ref<Label> rewardText;
    Ref<SceneObject> spinningAura;
    Ref<TowerInfoSO> towerInfo;
    std::array<Ref<Image>, 5> starList;
    SpriteList starSpriteList; // by tier, then the empty star

protected:
    explicit NewUnitPopup(bool showsRectangle) : Popup({.pausesGame = true, .showsRectangle = showsRectangle}) {}

    // What the shop asks for a unit of that level.
    static float PriceOf(int level);
    virtual int RewardFor(int level) = 0;

    void OnShown() override;
    void OnHidden() override;
    void SpinAura();
    int NewLevel() const { return newLevel; }

private:
    void Pay(bool doubled);

    Tween tweener;
    int newLevel = 0;
    bool paid = false;

    FIELDS(NewUnitPopup, Popup, closeButton, claimButton, bonusButton, nameText, rewardText, spinningAura, towerInfo,
           starList, starSpriteList)
};
