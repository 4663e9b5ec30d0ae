/*
 * Sells the requested slot and shows the wait that follows. On showing, it fills the offer from
 * the slot's row, chooses between offer and wait, and then follows the screen manager's cooldown
 * callback until it is hidden. Gold starts a wait; a rewarded video opens the slot or halves the
 * wait, depending on the button. The row lookup and the video guard both read the shared slotId,
 * so it has to be set before the popup is shown.
 */
#include "shell/popups/SlotUnlockUI.hpp"

#include "board/TowerManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/GameUtils.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/ads/AdsManager.hpp"
#include "shell/screens/Economy.hpp"
#include "shell/screens/ScreenFit.hpp"
#include "shell/screens/SlotUnlocking.hpp"
#include "shell/screens/UIManager.hpp"
#include "shell/widgets/Figures.hpp"

using namespace PlayerDataPrefabs;

namespace {

// Null for a slot that is not for sale.
const SlotUnlockInfo* RequestedRow() {
    // START_UNLOCK_SLOT itself gives row 0. Indexes before it or past the last row give null,
    // which the callers test for.
    const int index = SlotUnlockUI::slotId - GameUtils::START_UNLOCK_SLOT;
    return index >= 0 && index < std::ssize(SlotUnlockUI::list) ? &SlotUnlockUI::list[index] : nullptr;
}

std::string WaitText(int seconds) {
    // Minutes are rounded down: 180 gives "Wait 3m" and 90 would give "Wait 1m", while 45 gives
    // "Wait 45s".
    return seconds < 60 ? fmt::format("Wait {}s", seconds) : fmt::format("Wait {}m", seconds / 60);
}

} // namespace

void SlotUnlockUI::OnCreated() {
    ScreenFit::ShiftForSegment(*popUp);
}

void SlotUnlockUI::OnFirstFrame() {
    BindAdvertClose(*overlayCloseBg, *closeButton);
    Bind(*unlockAdsButton, "_UnlockAdsButton", [this] { OnUnlockSlot(); });
    Bind(*unlockGoldButton, "_UnlockGoldButton", [this] { OnUnlockSlot(); });
    Bind(*reduceTimeButton, "_ReduceTimeButton", [this] { OnReduceTime(); });
}

void SlotUnlockUI::OnShown() {
    LogInfo("{}", slotId);
    if (const SlotUnlockInfo* row = RequestedRow()) {
        unlockAdsButton->Owner().SetActive(row->type == UnlockType::Ads);
        unlockGoldButton->Owner().SetActive(row->type == UnlockType::Gold);
        costText->SetText(GoldText(row->cost));
        timerText->SetText(WaitText(row->timer));
    }
    reduceTimeButton->interactable = !REDUCED_TIME();
    // A wait whose time is up still counts until the tick that opens its slot, or it could be paid for again.
    const int left = std::max(SlotUnlocking::SecondsLeft(), 0);
    // Sets the view at once instead of leaving it to the first callback. The connection made next
    // lasts until OnHidden.
    OnCooldown(left > 0 || UNLOCKING_SLOT(), left);
    UIManager::Instance()->onUnlockCooldownCallback.Connect(*this, std::bind_front(&SlotUnlockUI::OnCooldown, this));
}

void SlotUnlockUI::OnHidden() {
    UIManager::Instance()->onUnlockCooldownCallback.Disconnect(*this);
}

void SlotUnlockUI::OnCooldown(bool haveLeftTime, int leftTime) {
    unlockObj->SetActive(!haveLeftTime);
    timerText->Owner().SetActive(!haveLeftTime);
    cooldownObj->SetActive(haveLeftTime);
    if (haveLeftTime) {
        // Hours are split off first: 3725 seconds give the hour 01 and leave 125 for
        // MinutesAndSeconds.
        cooldownText->SetText(fmt::format("{:02}:{} remaining", leftTime / 3600, MinutesAndSeconds(leftTime % 3600)));
    }
}

void SlotUnlockUI::OnUnlockSlot() {
    const SlotUnlockInfo* row = RequestedRow();
    // Ignores a tap for a slot without a row, and a second purchase while one is being unlocked.
    if (!row || UNLOCKING_SLOT()) return;
    if (row->type == UnlockType::Gold) {
        PayGold(*row);
    } else {
        ShowVideoForSlot("Unlock Slot", fmt::format("Slot {}", slotId), &SlotUnlockUI::OpenSlot);
    }
}

// Checks the gold before anything changes, so a player who cannot afford the slot starts no wait.
// Nothing here hides the popup.
void SlotUnlockUI::PayGold(const SlotUnlockInfo& row) {
    if (!Economy::CanAfford(row.cost)) return;
    Economy::SpendGold("buy_slot", row.cost);
    SlotUnlocking::Begin(row.timer);
    UIManager::Instance()->SetTimeToUnlockSlot();
    UIManager::Instance()->SetTimeCountDownForSlot(TowerManager::GetInstance()->GetCurrentLockSlotPosition());
    AdsManager::Instance()->ShowInterstitialAds("", "");
}

void SlotUnlockUI::OnReduceTime() {
    if (REDUCED_TIME() || !RequestedRow()) return;
    ShowVideoForSlot("ReduceTime", "ReduceTimeButton", &SlotUnlockUI::HalveWait);
}

void SlotUnlockUI::ShowVideoForSlot(std::string location, std::string buttonName, void (SlotUnlockUI::*onRewarded)()) {
    // The reward arrives later, when the shared slotId may already name another slot, so the
    // callback keeps its own copy along with a Ref that it tests. The reward counts only while the
    // slot count equals that copy: for index 6 the count must still be 6.
    ShowVideo(std::move(location), std::move(buttonName), [self = Ref(*this), slot = slotId, onRewarded] {
        if (self && SLOT_COUNT() == slot) (*self.*onRewarded)();
    });
}

// The wait may run out while the video plays. Nothing is left to halve then, so the slot opens at
// once.
void SlotUnlockUI::HalveWait() {
    if (SlotUnlocking::SecondsLeft() > 0) {
        SlotUnlocking::Halve();
    } else {
        SET_TIME_TO_UNLOCK("0");
        OpenSlot();
    }
}

void SlotUnlockUI::OpenSlot() {
    SlotUnlocking::Finish();
    Hide();
}
