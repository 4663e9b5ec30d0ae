/*
 * Static calls reach the one component that `OnCreated` stores in `instance`; until then they do
 * nothing or return null. A selection passes its unit on to the range indicator, while a node only
 * moves, turns and shows a marker object. The two are independent, and `ClearAll` drops both.
 */
#include "board/framework_ui/selection/SelectControl.hpp"

#include "board/TowerManager.hpp"
#include "board/framework_ui/selection/Indicators.hpp"
#include "engine/core/Errors.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "units/Unit.hpp"

namespace {

auto& instance = ProcessWide<Ref<SelectControl>>();

} // namespace

bool SelectControl::Exists() {
    return static_cast<bool>(instance);
}

Unit* SelectControl::GetSelectedUnit() {
    return instance ? instance->selectedUnit.Get() : nullptr;
}

void SelectControl::SelectUnit(Unit& unit) {
    if (!instance) return;
    instance->selectedUnit = unit;
    if (unit.IsTower() && (unit.IsTurret() || unit.IsAOE() || unit.IsSupport())) instance->rIndicator->Show(unit);
}

void SelectControl::RefreshUnit() {
    // Selecting the same unit again redraws its ring with the present range and position, which
    // the indicator does by itself only for previews.
    if (Unit* unit = GetSelectedUnit()) SelectUnit(*unit);
}

void SelectControl::ClearUnit() {
    if (!instance) return;
    instance->selectedUnit = nullptr;
    instance->rIndicator->Hide();
}

void SelectControl::SelectNode(BuildPlatform& platform, int nodeID) {
    if (!instance) return;
    instance->nIndicator->SetPosition(platform.GetNode(nodeID).GetPos());
    instance->nIndicator->SetRotation(platform.GetRot());
    instance->nIndicator->SetActive(true);
}

void SelectControl::ClearNode() {
    if (instance) instance->nIndicator->SetActive(false);
}

void SelectControl::ClearAll() {
    ClearUnit();
    ClearNode();
}

void SelectControl::OnCreated() {
    instance = this;
}

void SelectControl::OnFirstFrame() {
    nIndicator->SetLocalScale(TowerManager::GetGridSize());
    // Works through `instance`, so `OnCreated` has to come first. Both markers start hidden,
    // whatever state the scene gave them.
    ClearAll();
}

void SelectControl::Validate() const {
    if (!rIndicator || !nIndicator) throw ContentError("both indicators must be set");
}
