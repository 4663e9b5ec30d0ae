/*
 * Shows the store icon of the level on offer and, once a video has been rewarded, runs the HUD's
 * callback and closes.
 */
#include "shell/popups/FreeUnitUI.hpp"

#include "engine/ui/widgets/Image.hpp"
#include "player_state/tables/TowerInfoSO.hpp"
#include "shell/hud/GameUI.hpp"
#include "shell/screens/ScreenFit.hpp"

void FreeUnitUI::OnCreated() {
    BindAdvertClose(*closeBg, *closeButton);
    Bind(*claimButton, "_ClaimButton", [this] { OnClaimUnit(); });
    ScreenFit::ShiftForSegment(*popUp);
}

void FreeUnitUI::OnShown() {
    towerIcon->sprite = towerInfo->towerList.at(GameUI::OfferedLevel()).storeIcon;
    towerIcon->keepAspect = true;
}

void FreeUnitUI::OnClaimUnit() {
    ShowVideo("FreeUnit", "ClaimButton", [self = Ref(*this)] {
        // The popup may be gone by the time the video ends; then no unit is claimed.
        if (!self) return;
        if (const auto claim = claimUnitCallback) claim();
        self->Hide();
    });
}
