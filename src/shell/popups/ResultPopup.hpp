#pragma once

#include <cstdint>

#include "engine/animation/Tween.hpp"
#include "shell/popups/Popup.hpp"

class Label;

// The end of a stage: the player takes the plain reward, or for a video a multiple that a sweeping arrow picks.
class ResultPopup : public Popup {
public:
    // The arrow's local x runs from minus this to this.
    static constexpr float SweepBound = 302;

    // 4 in the middle fifth of the bar, 3 in the fifths beside it and 2 at the ends.
    static int FactorAt(float arrowX);
    int Factor() const { return bonusGold; }

    Ref<Button> claimButton;
    Ref<Button> bonusButton;
    Ref<Label> rewardText;
    // Optional: the factor, and the plain reward.
    Ref<Label> bonusText;
    Ref<Label> claimText;
    Ref<SceneObject> arrow;
    Ref<SceneObject> holder;

protected:
    ResultPopup() : Popup({}) {}

    void BindChoice(const std::function<void(bool watchAds)>& choose);
    void StartSweep(std::int64_t reward);
    // Answers the multiplied reward that is showing.
    std::int64_t StopSweep();
    static void ShowBonusVideo(std::function<void()> onRewarded);

private:
    void ShowFactor();

    std::int64_t plainReward = 0;
    int bonusGold = 2;
    Tween tweener;

    FIELDS(ResultPopup, Popup, claimButton, bonusButton, rewardText, bonusText, claimText, arrow, holder)
};
