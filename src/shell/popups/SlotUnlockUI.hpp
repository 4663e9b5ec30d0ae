#pragma once

#include <array>

#include "engine/core/ProcessWide.hpp"
#include "shell/popups/Popup.hpp"

class Label;

enum class UnlockType { Gold, Ads };

struct SlotUnlockInfo {
    int id; // the slot, counted from 1
    UnlockType type;
    int cost;
    int timer; // seconds
};

// Sells the next slot for gold and a wait, and then shows that wait, which one video can halve.
class SlotUnlockUI final : public Popup {
public:
    // The slots that are locked at the start, in order.
    static inline auto& list = ProcessWide(std::array<SlotUnlockInfo, 6>{{
        {7, UnlockType::Gold, 1'000, 180},
        {8, UnlockType::Gold, 10'000, 300},
        {9, UnlockType::Gold, 50'000, 600},
        {10, UnlockType::Gold, 100'000, 900},
        {11, UnlockType::Gold, 500'000, 1200},
        {12, UnlockType::Gold, 1'000'000, 1500},
    }});
    // The slot's index from 0. The board sets it before it requests the popup.
    static inline int& slotId = ProcessWide(0);

    SlotUnlockUI() : Popup({.pausesGame = true, .showsRectangle = true}) {}

    // Pays in the way that the slot's row says.
    void OnUnlockSlot();
    void OnReduceTime();
    void OnCooldown(bool haveLeftTime, int leftTime);

    void OnCreated() override;
    void OnFirstFrame() override;

    Ref<SceneObject> popUp;
    Ref<Button> overlayCloseBg;
    Ref<Button> closeButton;
    Ref<Button> unlockAdsButton;
    Ref<Button> unlockGoldButton;
    Ref<Button> reduceTimeButton;
    Ref<Label> cooldownText;
    Ref<Label> costText;
    Ref<Label> timerText;
    // The offer and the wait. Each holds its own buttons.
    Ref<SceneObject> unlockObj;
    Ref<SceneObject> cooldownObj;

private:
    void OnShown() override;
    void OnHidden() override;
    void PayGold(const SlotUnlockInfo& row);
    // `onRewarded` is dropped if the slot opens while the video plays.
    void ShowVideoForSlot(std::string location, std::string buttonName, void (SlotUnlockUI::*onRewarded)());
    void HalveWait();
    void OpenSlot();

    FIELDS(SlotUnlockUI, Popup, popUp, overlayCloseBg, closeButton, unlockAdsButton, unlockGoldButton, reduceTimeButton,
           cooldownText, costText, timerText, unlockObj, cooldownObj)
};
