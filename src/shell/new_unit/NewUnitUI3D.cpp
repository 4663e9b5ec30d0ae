/*
 * Plays the showcase in two phases. OnShown hides the buttons and texts, switches the camera on,
 * starts the lightning and hands the level to the merger; when the merger calls back, the aura
 * grows, the buttons appear and the lightning goes. Closing turns the camera off and clears the
 * merger's models, so the next opening starts from an empty stage.
 */
#include "shell/new_unit/NewUnitUI3D.hpp"

#include "engine/animation/Tweens.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "foundation/utilities/Extension.hpp"
#include "player_state/tables/TowerInfoSO.hpp"
#include "shell/new_unit/MergerController.hpp"
#include "shell/new_unit/SpriteAnim.hpp"
#include "shell/screens/ScreenFit.hpp"

void ImageRender::Switch(bool on) const {
    renderImage->Owner().SetActive(on);
    targetCamera->Owner().SetActive(on);
}

void NewUnitUI3D::OnCreated() {
    NewUnitPopup::OnCreated();
    skipButton->onClick.Connect(*this, [this] { mergerController->CompleteTweenImmediately(); });
    ScreenFit::ShiftForSegment(*popUp);
}

void NewUnitUI3D::OnShown() {
    Quillon::Sound::SoundManager::PlaySound(SoundName::UnlockUnit);
    // Must come before the base OnShown, which asks RewardFor for the level's gold and would find
    // the list empty.
    InitRewards();
    NewUnitPopup::OnShown();
    SetActiveUI(false);
    // OnShowNewUnit grows the aura from here to 1, so it has to be reset on each opening.
    spinningAura->SetLocalScale(0);
    SetUp3D();
}

void NewUnitUI3D::OnHidden() {
    imageRender.TurnOffRender();
    mergerController->CleanUp();
    auraGrowth.Kill();
    NewUnitPopup::OnHidden();
}

void NewUnitUI3D::OnClose(bool watchedVideo) {
    // Stopped right away, since the popup may stay up for a while behind an interstitial.
    for (const Ref<SpriteAnim>& flash : thunderAnim) flash->StopAnim();
    if (watchedVideo) {
        Hide();
    } else {
        HideAfterInterstitial();
    }
}

void NewUnitUI3D::InitRewards() {
    if (!rewardList.empty()) return;
    // The bound is inclusive, so the list has one entry more than the tower list: 50 towers give
    // rewards for levels 0 to 50.
    for (int level = 0; level <= std::ssize(towerInfo->towerList); ++level) {
        rewardList.push_back(static_cast<int>(PriceOf(level)));
    }
}

void NewUnitUI3D::SetActiveUI(bool active) {
    // The reward and the stars are switched through their parents, which takes whatever else sits
    // under those along with them.
    for (SceneObject* part : {&closeButton->Owner(), &claimButton->Owner(), &bonusButton->Owner(), &nameText->Owner(),
                              rewardText->Owner().Parent(), starList.front()->Owner().Parent()}) {
        part->SetActive(active);
    }
    for (const Ref<SceneObject>& part : slideOnly) part->SetActive(!active);
}

void NewUnitUI3D::SetUp3D() {
    imageRender.TurnOnRender();
    for (const Ref<SpriteAnim>& flash : thunderAnim) {
        Extension::Show(*flash);
        flash->PlayAnim();
    }
    // Wrapped so that a merge outliving this opening cannot bring the buttons up in a later one.
    mergerController->DoShow(NewLevel(), WhileOpen([this] { OnShowNewUnit(); }));
}

void NewUnitUI3D::OnShowNewUnit() {
    SpinAura();
    auraGrowth = Tweens::Scale(*spinningAura, 1, 1).SetUnscaled();
    SetActiveUI(true);
    for (const Ref<SpriteAnim>& flash : thunderAnim) Extension::Hide(*flash);
}
