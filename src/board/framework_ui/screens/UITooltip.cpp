/*
 * Fills one shared tooltip for towers, sales, upgrades and abilities. The static calls gather
 * name, description and price and pass them to Present, which sets the contents, fits the height
 * and places the panel. Hide merely makes it transparent.
 */
#include "board/framework_ui/screens/UITooltip.hpp"

#include <array>

#include "board/framework_ui/widgets/ResourceItems.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "level_flow/databases/Ability_DB.hpp"
#include "units/UnitTower.hpp"
#include "units/abilities/AbilityManager.hpp"

namespace {

constexpr float DescribedMinHeight = 120;
// The row of prices and the margins.
constexpr float FixedHeight = 43;
// Indexed by the value of Corner, so the order has to follow that enum.
constexpr std::array<Vec2, 4> CornerPivots{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

auto& instance = ProcessWide<Ref<UITooltip>>();

} // namespace

void UITooltip::Show(const UnitTower& tower, Vec3 pos, Corner pivotCorner, Vec3 offset) {
    if (!instance) return;
    instance->Present({tower.unitName, tower.desp, DescribedMinHeight}, tower.GetCost(), pos + offset, pivotCorner);
}

void UITooltip::Show(const UnitTower& tower) {
    if (!instance) return;
    // Set as a local position first, then read back as a world point, which is what Present
    // expects.
    instance->Owner().SetLocalPosition({10, 10, 0});
    Show(tower, instance->Owner().Position(), Corner::BottomLeft);
}

void UITooltip::ShowSell(const UnitTower& tower, Vec3 pos, Corner pivotCorner, Vec3 offset) {
    if (instance) instance->Present({"Sell " + tower.unitName}, tower.GetSellValue(), pos + offset, pivotCorner);
}

void UITooltip::ShowUpgrade(const UnitTower& tower, int uIdx, Vec3 pos, Corner pivotCorner, Vec3 offset) {
    if (!instance) return;
    const bool replaces = tower.GetUpgradeType() == UnitTower::UpgradeType::Replace;
    // Kept in a local because Text holds only a view of it, which must stay valid through Present.
    const std::string name = replaces ? "Upgrade to " + tower.GetUpgradeTower(uIdx)->unitName : "Upgrade";
    instance->Present({name}, tower.GetUpgradeCost(uIdx), pos + offset, pivotCorner);
}

void UITooltip::Show(const Ability& ability, Vec3 pos, Corner pivotCorner, Vec3 offset) {
    if (!instance) return;
    instance->Present({ability.name, ability.desp, DescribedMinHeight}, ability.GetCostRsc(), pos + offset,
                      pivotCorner);
    // Present has already filled the row from the resource list; a single cost then replaces it.
    if (!AbilityManager::UseRscManagerForCost()) {
        ResourceItems::ShowSingle(instance->rscItemList, Ability_DB::GetRscIcon(), ability.GetCost());
    }
}

void UITooltip::Hide() {
    if (instance) instance->canvasGroup->alpha = 0;
}

void UITooltip::OnCreated() {
    UIScreen::OnCreated();
    instance = this;
    // The tooltip must not catch the pointer, or it could cover the button that it explains.
    canvasGroup->interactable = canvasGroup->blocksPointer = false;
}

void UITooltip::OnFirstFrame() {
    ResourceItems::Build(rscItemList);
}

void UITooltip::Present(const Text& text, const std::vector<float>& amounts, Vec3 point, Corner pivotCorner) {
    labelName->SetText(text.name);
    labelDesp->SetText(text.desp);
    ResourceItems::Show(rscItemList, amounts);
    minHeight = text.minHeight;
    FitHeight();

    // The pivot is chosen first, so that the position set next applies to the wanted corner.
    UiRect::Of(Owner()).SetPivot(CornerPivots[static_cast<std::size_t>(pivotCorner)]);
    Owner().SetPosition(point);
    Owner().SetActive(true);
    canvasGroup->alpha = 1;
}

// With a name 20 high and a text 40 high the sum is 103, so a described item gets its minimum of
// 120; a text 80 high gives 143. Sales and upgrades have a minimum of -1, which leaves the sum to
// decide.
void UITooltip::FitHeight() const {
    UiRect::Of(Owner()).SetHeight(std::max(minHeight, rectName->Size().y + FixedHeight + rectDesp->Size().y));
}
