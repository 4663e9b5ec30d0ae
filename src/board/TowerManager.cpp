/*
 * Fronts the merge board: static calls reach the one board through `instance` and pass the work to
 * the slots, templates, registry, drag and auto-merger held in `parts`. `OnCreated` publishes the
 * board and loads the templates, and `InitPlatform` builds the slots. After that, dragging and
 * taps are handled once a frame, while automatic merges advance on the fixed step. The drag and
 * the auto-merger are tied together here: when a drag is dropped or cancelled, the merger is told.
 */
#include "board/TowerManager.hpp"

#include "board/TowerManagerParts.hpp"
#include "board/framework_ui/UI.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/scene/Scenes.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "units/UnitTower.hpp"

namespace {

// Queries that return a reference need something to refer to when there is no board.
const TowerManager::Towers NoTowers;
const std::vector<SelectInfo> NoSlots;

} // namespace

TowerManager::TowerManager() : parts(std::make_unique<Parts>()) {}

// Defaulted here and not in the header, where `Parts` is only declared and the `unique_ptr` could
// not delete it.
TowerManager::~TowerManager() = default;

// Does not test for a missing board itself, so a query that has to answer without one tests
// `instance` first.
TowerManager::Parts& TowerManager::Board() {
    return *instance->parts;
}

void TowerManager::OnCreated() {
    instance = this;
    if (trashBin) trashBin->SetActive(false);
    parts->buildables.Load(unavailablePrefabIDList);
}

void TowerManager::OnFixedStep() {
    // At a speed of 2 a merge takes half a second, whatever the frame rate.
    parts->autoMerger.Advance(autoMergeSpeed * Time::FixedStep);
}

void TowerManager::OnFrame() {
    // While a unit is in hand a press is not looked at, so it cannot also tap a locked slot.
    if (parts->drag.IsUnderWay()) {
        parts->drag.Follow(parts->Cursor());
    } else if (Input::WasPressed() && !Vorn::UI::IsCursorOnUI()) {
        parts->slots.TapLocked(parts->slots.PickSlot(Input::PointerPosition() + parts->drag.Offset()));
    }
}

// Slots.

void TowerManager::Init() {
    // This may run before `OnCreated`, so the board is looked up in the scene. With no board
    // there, nothing happens.
    if (!instance) instance = Scenes::Find<TowerManager>();
    if (instance) instance->InitPlatform();
}

void TowerManager::InitPlatform() {
    parts->slots.Build();
}

void TowerManager::FormatPlatform(BuildPlatform& platform) {
    // A platform may wake before the board does.
    const TowerManager* board = instance ? instance.Get() : Scenes::Find<TowerManager>();
    // Without a board these are the same values as the members' defaults.
    platform.Format(board ? board->gridSize : 1, !board || board->autoAdjustTextureToGrid);
}

BuildPlatform& TowerManager::AddPlatform(const BuildPlatform& original, Vec3 position, const Quat& rotation) {
    BuildPlatform& platform = Instantiate(original, position, rotation);
    FormatPlatform(platform);
    return platform;
}

const std::vector<SelectInfo>& TowerManager::SelectInfos() {
    return instance ? Board().slots.All() : NoSlots;
}

int TowerManager::GetSlotIndex(const BuildPlatform* platform, int nodeId) {
    return instance ? Board().slots.IndexOf(platform, nodeId) : -1;
}

void TowerManager::UnlockSlot() {
    Board().slots.UnlockNext();
}

Vec3 TowerManager::GetCurrentLockSlotPosition() const {
    // Slots open in order, so the stored count is also the index of the next one: with 5 open,
    // numbered 0 to 4, the marker is that of slot 5.
    return parts->slots.LockMarker(PlayerDataPrefabs::SLOT_COUNT()).Position();
}

SelectInfo TowerManager::GetSelectInfo(Vec2 pointer, float towerSize, bool exitDrag) {
    if (!exitDrag) return BoardSlots::PickGround(pointer);
    // The free-form pick needs a unit in hand. With empty hands the pick goes to the slots, even
    // in free-form mode, and `towerSize` plays no part.
    const UnitTower* dragged = GetDragNDropTower();
    return dragged && UseFreeFormMode() ? BoardSlots::PickFreeForm(pointer, towerSize, *dragged)
                                        : Board().slots.PickSlot(pointer);
}

// Templates.

const TowerManager::Towers& TowerManager::GetBuildableList() {
    return instance ? Board().buildables.All() : NoTowers;
}

void TowerManager::AddBuildable(int prefabID, int replacePID) {
    Board().buildables.Add(prefabID, replacePID);
}

void TowerManager::ShowSampleTower(int prefabID, const SelectInfo& place) {
    Board().buildables.ShowSample(prefabID, place);
}

void TowerManager::HideSampleTower() {
    Board().buildables.HideSample();
}

// Registered units.

const TowerManager::Towers& TowerManager::GetActiveTowerList() {
    return instance ? Board().registry.Active() : NoTowers;
}

const TowerManager::Towers& TowerManager::GetSupportTowerList() {
    return instance ? Board().registry.Support() : NoTowers;
}

std::vector<Unit*> TowerManager::GetActiveUnitList() {
    // With an infinite range the origin does not matter, and every registered unit passes.
    return GetUnitsWithinRange(Vec3{}, Infinity);
}

std::vector<Unit*> TowerManager::GetUnitsWithinRange(const Unit& unit, float range) {
    return GetUnitsWithinRange(unit.Owner().Position(), range);
}

std::vector<Unit*> TowerManager::GetUnitsWithinRange(Vec3 position, float range) {
    std::vector<Unit*> found;
    GetUnitsWithinRange(position, range, found);
    return found;
}

void TowerManager::GetUnitsWithinRange(Vec3 position, float range, std::vector<Unit*>& found) {
    // Clearing keeps the vector's storage, so a caller that passes the same one again can avoid
    // new allocations.
    found.clear();
    for (const Ref<UnitTower>& unit : GetActiveTowerList()) {
        // A unit's own radius adds to the reach, and the edge is outside: with radius 0.5 and
        // range 3, a unit at 3.4 is found and one at 3.5 is not.
        if (Distance(position, unit->Owner().Position()) < unit->unitRadius + range) found.push_back(unit.Get());
    }
}

bool TowerManager::IsFull() {
    const int inHand = instance && instance->StartDragPlatformId() != -1 ? 1 : 0;
    // With 5 open slots, 4 registered units and one lifted from its slot, the board is full.
    return std::ssize(GetActiveTowerList()) + inHand >= PlayerDataPrefabs::SLOT_COUNT();
}

bool TowerManager::CheckTowerCounterLimit(int typeID, int limit) {
    // A negative type or a limit of 0 or less means no limit. The test for a board must precede
    // the count. With a limit of 3, the third unit of a type is allowed and the fourth is not.
    return typeID < 0 || limit <= 0 || !instance || Board().registry.CountOfType(typeID) < limit;
}

// Dragging.

UnitTower& TowerManager::CreateDragNDropTower(UnitTower& unit, bool self) {
    // The returned unit is the one in hand. Without `self` that is the copy and not the argument,
    // so callers should go on with the result.
    if (!self) return Board().drag.BeginWithCopyOf(unit);
    Board().drag.Lift(unit, DragAndDrop::Hand::Player);
    return unit;
}

void TowerManager::ExitDragNDropPhase() {
    // Without a drag nothing is dropped, and the auto-merger is not told of an end.
    if (!Board().drag.IsUnderWay()) return;
    Board().drag.Drop(Board().Cursor());
    // Comes after the drop, so that the merger, which waits for drags to finish, hears of it once
    // the unit has been let go.
    Board().autoMerger.OnDragEnded();
}

void TowerManager::CancelDragNDropPhase() {
    // Unlike the drop, this asks whose hand holds the unit: a drag that is not the player's goes
    // on undisturbed.
    if (!Board().drag.IsBy(DragAndDrop::Hand::Player)) return;
    Board().drag.Cancel();
    Board().autoMerger.OnDragEnded();
}

bool TowerManager::InDragNDropPhase() {
    return instance && Board().drag.IsInPhase();
}

UnitTower* TowerManager::GetDragNDropTower() {
    return instance ? Board().drag.Tower() : nullptr;
}

bool TowerManager::DnDHasValidPos() {
    return instance && Board().drag.HasValidPos();
}

void TowerManager::SetDragNDropOffset(Vec2 offset) {
    Board().drag.SetOffset(offset);
}

int TowerManager::StartDragPlatformId() const {
    return parts->drag.StartNode();
}

// Boosts.

void TowerManager::ActiveFrenzyTower(bool active) {
    Board().registry.ShowFrenzyAuras(active);
}

void TowerManager::ActiveAutoMerge(bool active) {
    Board().autoMerger.SetActive(active);
}

void TowerManager::AutoMerge() {
    Board().autoMerger.Request();
}

bool TowerManager::IsAutoMerging() {
    return instance && Board().autoMerger.IsMerging();
}
