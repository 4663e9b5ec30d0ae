#include "board/framework_ui/overlays/UIDnDStatusOverlay.hpp"

#include "board/TowerManager.hpp"
#include "board/framework_ui/UIControl.hpp"
#include "board/framework_ui/overlays/Overlay.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "units/UnitTower.hpp"

namespace {

constexpr float AboveTower = 50;

} // namespace

void UIDnDStatusOverlay::OnFirstFrame() {
    if (!UIControl::UseDragNDropMode()) Owner().SetActive(false);
}

void UIDnDStatusOverlay::OnFrame() {
    const UnitTower* dragged = TowerManager::GetDragNDropTower();
    dndLabel->Owner().SetActive(dragged != nullptr);
    if (!dragged) return;
    dndLabel->SetText(TowerManager::DnDHasValidPos() ? "" : "Invalid Pos");
    PlaceOver(dndLabel->Owner(), dragged->GetPos(), AboveTower);
}
