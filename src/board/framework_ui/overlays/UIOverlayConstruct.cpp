#include "board/framework_ui/overlays/UIOverlayConstruct.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "level_flow/Vorn.hpp"
#include "units/UnitTower.hpp"

namespace {

constexpr float BelowTower = -20;

} // namespace

void UIConstructOverlayItem::Follow(UnitTower& followed) {
    tower = followed;
    Owner().GetOrAdd<CanvasGroup>().blocksPointer = false;
    Update();
}

void UIConstructOverlayItem::OnFrame() {
    if (tower && tower->InConstruction()) {
        Update();
    } else {
        Owner().SetActive(false);
    }
}

void UIConstructOverlayItem::Update() const {
    Owner().Get<Slider>()->SetValue(tower->GetConstructionStatus());
    PlaceOver(Owner(), tower->GetPos(), BelowTower);
}

void UIOverlayConstruct::OnEnabled() {
    Vorn::onTowerConstructingE.Connect(*this, [this](UnitTower& tower) { TakeItem().Follow(tower); });
}

void UIOverlayConstruct::OnDisabled() {
    Vorn::onTowerConstructingE.Disconnect(*this);
}
