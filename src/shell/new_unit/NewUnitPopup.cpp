/*
 * Runs the part of the celebration that both variants share: level, name, stars, reward and
 * payment. OnShown reads the highest level once and keeps it, so the text and the payout rest on
 * the same number. A claim goes through Pay, directly or after a video, and Pay closes the popup
 * by way of the variant's OnClose.
 */
#include "shell/new_unit/NewUnitPopup.hpp"

#include "engine/core/Errors.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/tweens/DoSpin.hpp"
#include "level_flow/BattlePrices.hpp"
#include "level_flow/GameControl.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "player_state/tables/TowerInfoSO.hpp"
#include "shell/screens/Economy.hpp"
#include "shell/widgets/Figures.hpp"

void NewUnitPopup::OnCreated() {
    Bind(*closeButton, "_CloseButton", [this] { OnClose(false); });
    Bind(*claimButton, "_ClaimButton", [this] { OnClaim(false); });
    Bind(*bonusButton, "_BonusButton", [this] { OnClaim(true); });
}

void NewUnitPopup::Validate() const {
    // SetUpStars subtracts 2 from the unsigned size, which would wrap round for a shorter list.
    if (starSpriteList.size() < 2) throw ContentError("starSpriteList needs a tier's star and the empty one");
}

void NewUnitPopup::OnShown() {
    paid = false;
    newLevel = PlayerDataPrefabs::HIGHEST_TOWER_LEVEL();
    rewardText->SetText(GoldText(RewardFor(newLevel)));
    nameText->SetText(towerInfo->towerList.at(newLevel).name);
    SetUpStars(newLevel);
}

void NewUnitPopup::OnHidden() {
    tweener.Kill();
    spinningAura->SetLocalRotation({});
}

void NewUnitPopup::SetUpStars(int level) {
    const auto rank = static_cast<std::size_t>(level);
    // Five levels share a tier, and levels past the last tier keep its star. Level 7 gives tier 1
    // and remainder 2, so places 0 to 2 are lit; level 5 starts tier 1 with one star.
    const Ref<Sprite> lit = starSpriteList[std::min(rank / starList.size(), starSpriteList.size() - 2)];
    for (std::size_t place = 0; place < starList.size(); ++place) {
        starList[place]->sprite = place <= rank % starList.size() ? lit : starSpriteList.back();
    }
}

void NewUnitPopup::SpinAura() {
    tweener.Kill();
    tweener = DoSpin::DOLocalSpin(*spinningAura, Axis::Z, 2, Tween::Forever).SetUnscaled();
}

float NewUnitPopup::PriceOf(int level) {
    return static_cast<float>(GameUtils::GetBuyTowerCost(level + GameControl::buyUnitLevelGap));
}

void NewUnitPopup::OnClaim(bool watchAds) {
    if (paid) return;
    if (watchAds) {
        ShowVideo("UnlockNewTower", "x2Button", WhileOpen([this] { Pay(true); }));
    } else {
        Pay(false);
    }
}

void NewUnitPopup::Pay(bool doubled) {
    // Tested again here because a video's reward arrives later, when a plain claim may already
    // have paid. The flag is set before anything else runs, so a repeated call falls out at once.
    if (std::exchange(paid, true)) return;
    OnClose(doubled);
    Economy::EarnGold(fmt::format("unlock_new_unit_level_{}", newLevel), RewardFor(newLevel) * (doubled ? 2 : 1));
}
