/*
 * Carries one unit at a time from its slot to wherever it is dropped, for the player's hand or the
 * auto merger's. Lift or BeginWithCopyOf starts a drag, Follow moves the unit, and Drop or Cancel
 * finishes it. Both endings first call Release, which undoes the highlights and the growth and
 * gives up the start place, and last call End, which clears the hand. The start place decides what
 * a failed drop does: a unit from the board returns to it, while a copy of a template has none and
 * is destroyed.
 */
#include "board/drag/DragAndDrop.hpp"

#include <utility>

#include "board/TowerManager.hpp"
#include "board/drag/Merging.hpp"
#include "board/drag/UnitDragDrop.hpp"
#include "board/slots/BoardSlots.hpp"
#include "board/slots/SavedSlots.hpp"
#include "board/slots/TowerRegistry.hpp"
#include "engine/core/Time.hpp"
#include "foundation/pools/GameEffectPool.hpp"
#include "level_flow/BattlePrices.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/CameraControl.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "units/UnitTower.hpp"

namespace {

// So long a lifted unit stays put, which keeps a tap from shifting it.
constexpr float CooldownSeconds = 0.15f;
// A unit answers the touch at once by growing.
constexpr float HeldScale = 1.2f;
constexpr float HighlightScale = 0.15f;
constexpr Vec3 OutOfSight{0, 999, 0};

void ShowTrash(bool show) {
    if (SceneObject* trashBin = TowerManager::GetInstance()->trashBin.Get()) trashBin->SetActive(show);
    BattleScreens::Current().MakeRoomForTrash(show);
}

bool WasReleasedOverTrash(const UnitTower& unit) {
    const auto* input = unit.Owner().Get<UnitDragDrop>();
    return input && input->TrashCollision();
}

} // namespace

void DragAndDrop::Lift(UnitTower& unit, Hand by) {
    // Ends a drag still under way, so its unit is back in place before the shared fields are
    // overwritten. Without a drag it does nothing.
    Cancel();
    // The start place is noted before the unit leaves its node, because PutBack and Swap need it
    // later.
    startDragPlatform = unit.buildPlatform;
    startDragPlatformId = unit.nodeID;
    registry.Lift(unit);
    if (startDragPlatform) startDragPlatform->RemoveTower(startDragPlatformId);
    Begin(unit, by);
}

UnitTower& DragAndDrop::BeginWithCopyOf(const UnitTower& original) {
    Cancel();
    UnitTower& copy = Instantiate(original, OutOfSight, Quat{});
    Begin(copy, Hand::Player);
    return copy;
}

void DragAndDrop::Follow(Vec2 cursor) {
    // Whatever destroyed the unit in hand has ended its drag.
    if (!dndTower) return Cancel();
    const Vec2 point = cursor + Offset();
    // Returns before the position is stored, so a pointer that has not moved since the lift is
    // still acted on once the cooldown is over.
    if (IsCoolingDown()) return;
    // The bin moves when the bars change, so a finger held still may come to be over it, or no longer.
    const bool overTrash = IsBy(Hand::Player) && BattleScreens::Current().IsOverTrash(cursor);
    if (point == lastDnDCursorPos && overTrash == heldOverTrash) return;
    lastDnDCursorPos = point;
    heldOverTrash = overTrash;
    sInfo = TowerManager::GetSelectInfo(point, dndTower->radius, false);
    // The bin lies in front of the world, so over it the screens show the unit's picture instead of the unit.
    BattleScreens::Current().HoldOverTrash(dndTower->prefabID, overTrash ? std::optional(point) : std::nullopt);
    dndTower->Owner().SetPosition(overTrash ? OutOfSight : sInfo->GetPos());
}

void DragAndDrop::Drop(Vec2 cursor) {
    if (!dndTower) return Cancel();
    UnitTower& unit = *dndTower;
    // Release keeps dndTower and the hand, which are cleared only by End after the unit has found
    // its place.
    const Place start = Release();
    if (WasReleasedOverTrash(unit)) {
        BattleScreens::Current().ShowTrashed(unit.prefabID, cursor + Offset());
        Merging::Trash(unit);
    } else {
        sInfo = TowerManager::GetSelectInfo(cursor + Offset(), unit.radius, true);
        DropOn(*sInfo, unit, start);
    }
    End();
}

void DragAndDrop::Cancel() {
    if (!IsUnderWay()) return;
    const Place start = Release();
    if (dndTower) PutBack(*dndTower, start);
    End();
}

bool DragAndDrop::HasValidPos() const {
    return dndTower && sInfo && sInfo->HasValidPoint() && sInfo->CanBuildTower(dndTower->prefabID);
}

int DragAndDrop::StartSlot() const {
    return slots.IndexOf(startDragPlatform.Get(), startDragPlatformId);
}

void DragAndDrop::Begin(UnitTower& unit, Hand by) {
    hand = by;
    dndTower = unit;
    unit.isPreview = true;
    restingScale = unit.Owner().LocalScale();
    unit.Owner().SetLocalScale(restingScale * HeldScale);
    HighlightPartners();
    if (by == Hand::Player) ShowTrash(true);
    lastDnDCursorPos.reset();
    heldOverTrash = false;
    dndCooldown = Time::RealNow();
    CameraControl::DisableScrollCursorDrag();
}

DragAndDrop::Place DragAndDrop::Release() {
    for (const Ref<SceneObject>& effect : std::exchange(mergeAbleEffs, {})) {
        if (effect) GameEffectPool::Instance()->ReturnToEffectPool(GameEffectType::MergeAble, *effect);
    }
    if (dndTower) dndTower->Owner().SetLocalScale(restingScale);
    // StartSlot reads the two fields that the next line empties, so the saved entry has to be
    // cleared first.
    SavedSlots::Clear(StartSlot());
    return {std::exchange(startDragPlatform, nullptr), std::exchange(startDragPlatformId, -1)};
}

void DragAndDrop::End() {
    // Has to come before the reset, since IsBy depends on the hand. The automatic hand never
    // showed the bin, so it has none to hide.
    if (IsBy(Hand::Player)) ShowTrash(false);
    hand.reset();
    dndTower = nullptr;
    dndCooldown = Time::RealNow();
    CameraControl::EnableScrollCursorDrag();
}

// For a unit lifted at 10.00, a Follow at 10.10 does not move it and one at 10.20 does. Real time
// is used, so the game's time scale has no effect.
bool DragAndDrop::IsCoolingDown() const {
    return Time::RealNow() - dndCooldown <= CooldownSeconds;
}

void DragAndDrop::HighlightPartners() {
    for (const Ref<UnitTower>& other : registry.Active()) {
        if (other->prefabID != dndTower->prefabID) continue;
        if (SceneObject* effect = Merging::AttachEffect(GameEffectType::MergeAble, *other, HighlightScale)) {
            mergeAbleEffs.emplace_back(effect);
        }
    }
}

// A locked slot sends the unit back, a free one takes it, an equal unit merges with it and a
// different one changes places with it. The unit's own slot was emptied by Lift, so a drop there
// counts as a drop on a free one.
void DragAndDrop::DropOn(const SelectInfo& pick, UnitTower& unit, const Place& start) {
    UnitTower* target = pick.GetTower();
    if (!pick.unlocked) {
        PutBack(unit, start);
    } else if (!target) {
        Put(unit, {pick.platform, pick.nodeID});
    } else if (Merging::CanMerge(unit, *target)) {
        Merging::Merge(unit, *target);
    } else {
        Swap(unit, *target, start);
    }
}

void DragAndDrop::PutBack(UnitTower& unit, const Place& start) {
    if (start.platform) {
        Put(unit, start);
    } else {
        Destroy(unit.Owner());
    }
}

void DragAndDrop::Put(UnitTower& unit, const Place& place) {
    unit.Owner().SetPosition(place.platform->GetNode(place.nodeID).GetPos());
    registry.Add(unit, place.platform.Get(), place.nodeID, true);
}

void DragAndDrop::Swap(UnitTower& unit, UnitTower& target, const Place& start) {
    // Only informs the player: the exchange below still goes ahead.
    if (target.prefabID >= GameUtils::UNIT_MAX_LEVEL()) {
        BattleScreens::Current().ShowMessage("Cannot upgrade! The unit is at max level", true);
    }
    // A copy of a template has no slot to offer in exchange.
    if (!start.platform) return PutBack(unit, start);
    // The target's place is copied before the target is taken off it. Its node must be empty
    // before the held unit moves in, and the start node has been empty since Lift. A unit from A
    // dropped on one at B thus ends at B, and the other at A.
    const Place targetPlace{target.buildPlatform, target.nodeID};
    targetPlace.platform->RemoveTower(targetPlace.nodeID);
    registry.Remove(target);
    Put(unit, targetPlace);
    Put(target, start);
}
