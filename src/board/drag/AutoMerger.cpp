/*
 * Drives merges through the same DragAndDrop that the player uses, so the two cannot hold a unit
 * at once. Request picks a pair and lifts its first unit, Advance moves the cursor and drops the
 * unit on arrival, and OnDragEnded looks for the next pair.
 */
#include "board/drag/AutoMerger.hpp"

#include "board/drag/DragAndDrop.hpp"
#include "board/drag/Merging.hpp"
#include "board/slots/TowerRegistry.hpp"
#include "engine/render/Camera.hpp"
#include "level_flow/CameraControl.hpp"
#include "units/UnitTower.hpp"

void AutoMerger::SetActive(bool active) {
    if (active == isAutoMergeActive) return;
    isAutoMergeActive = active;
    waiting = false;
    if (active) Request();
}

bool AutoMerger::IsMerging() const {
    return drag.IsBy(DragAndDrop::Hand::Automatic);
}

void AutoMerger::Request() {
    // A request made during the player's drag is remembered, and OnDragEnded takes it up even with
    // the boost off.
    waiting = drag.IsBy(DragAndDrop::Hand::Player);
    if (drag.IsUnderWay()) return;
    const std::vector<Ref<UnitTower>>& units = registry.Active();
    // Earlier units come first: if units 0 and 2 match and so do 1 and 3, then 0 is dragged onto
    // 2.
    for (std::size_t i = 0; i < units.size(); ++i) {
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            if (Merging::CanMerge(*units[i], *units[j])) return Begin(*units[i], *units[j]);
        }
    }
}

void AutoMerger::OnDragEnded() {
    if (waiting || isAutoMergeActive) Request();
}

void AutoMerger::Advance(float progress) {
    if (!IsMerging()) return;
    lerpValue += progress;
    if (lerpValue < 1) return;
    drag.Drop(Cursor());
    // Leads on to the next pair while the boost is on.
    OnDragEnded();
}

void AutoMerger::Begin(UnitTower& unit, const UnitTower& target) {
    const Ref camera = CameraControl::GetMainCam();
    dndCursorStartPos = Vec2(camera->WorldToScreen(unit.Owner().Position()));
    dndCursorTargetPos = Vec2(camera->WorldToScreen(target.Owner().Position()));
    lerpValue = 0;
    drag.Lift(unit, DragAndDrop::Hand::Automatic);
}
