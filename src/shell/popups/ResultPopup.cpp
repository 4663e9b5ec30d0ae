/*
 * Runs the sweeping arrow that sets the bonus. StartSweep stores the plain reward and starts an
 * endless tween whose updates refresh the factor and the texts; StopSweep ends it and multiplies
 * the stored reward by the last factor shown. The derived popup supplies the handler for the two
 * buttons through BindChoice.
 */
#include "shell/popups/ResultPopup.hpp"

#include "engine/animation/Tweens.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "shell/widgets/Figures.hpp"

// Uses the distance from the centre as a share of the bound, so the side does not matter: -151 and
// 151 both give 0.5 and hence 3.
int ResultPopup::FactorAt(float arrowX) {
    const float offCentre = std::abs(arrowX) / SweepBound;
    if (offCentre <= 0.2f) return 4;
    return offCentre <= 0.6f ? 3 : 2;
}

void ResultPopup::BindChoice(const std::function<void(bool)>& choose) {
    Bind(*claimButton, "_ClaimButton", [choose] { choose(false); });
    Bind(*bonusButton, "_BonusButton", [choose] { choose(true); });
}

void ResultPopup::StartSweep(std::int64_t reward) {
    plainReward = reward;
    if (claimText) claimText->SetText(GoldText(reward));
    const Vec3 position = arrow->LocalPosition();
    arrow->SetLocalPosition({-SweepBound, position.y, position.z});
    // Refreshes the texts before the tween's first update, so that they match the arrow's new
    // place at the left end, where the factor is 2, and not the last sweep.
    ShowFactor();
    tweener.Kill();
    tweener = Tweens::LocalMoveX(*arrow, SweepBound, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::Forever, LoopKind::Yoyo)
                  .OnUpdate([this] { ShowFactor(); });
}

std::int64_t ResultPopup::StopSweep() {
    tweener.Kill();
    return bonusGold * plainReward;
}

void ResultPopup::ShowBonusVideo(std::function<void()> onRewarded) {
    ShowVideo("ClearWave", "BonusButton", std::move(onRewarded));
}

void ResultPopup::ShowFactor() {
    bonusGold = FactorAt(arrow->LocalPosition().x);
    rewardText->SetText(GoldText(bonusGold * plainReward));
    if (bonusText) bonusText->SetText(fmt::format("GET X{}", bonusGold));
}
