#pragma once

#include "board/tutorial/TutorialListener.hpp"
#include "shell/popups/Popup.hpp"

class Image;
class Label;
// All that tells one timed boost from the other.
struct Boost;

// Sells boost time for a video, and also gives it away until the boost's tutorial is passed. The screen manager counts
// it down.
class BoostPopup : public Popup, public TutorialListener {
public:
    void OnWatchAds();
    // Adds one portion of time, switches the boost on and closes.
    void OnFinishVideoAds();
    void OnCooldown(int leftTime);
    // Leaves only the free claim on offer, until the popup closes.
    void OnShowTutorial() override;

    void OnCreated() override;
    void OnFirstFrame() override;

    Ref<SceneObject> popUp;
    Ref<Button> closeButton;
    Ref<Button> closeBgButton;
    Ref<Button> watchAdsButton;
    Ref<Label> cooldownText;
    Ref<Image> sliderImg;
    Ref<Button> claimFreeButton;

protected:
    explicit BoostPopup(const Boost& boost) : Popup({.showsRectangle = true}), boost(boost) {}

private:
    void OnShown() override;
    void OnHidden() override;

    const Boost& boost;

    FIELDS(BoostPopup, Popup, popUp, closeButton, closeBgButton, watchAdsButton, cooldownText, sliderImg,
           claimFreeButton)
};

// Double damage.
class FrenzyUI final : public BoostPopup {
public:
    FrenzyUI();
};

class AutoMergeUI final : public BoostPopup {
public:
    AutoMergeUI();
};
