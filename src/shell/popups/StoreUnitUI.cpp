/*
 * Fills the unit shop and carries out its purchases. OnCreated collects names and icons and wraps
 * the scene's rows; each showing then rebuilds their data from the player's highest level and the
 * present prices. A row's button comes back through OnBuyUnit. Indexes and levels are tied
 * together throughout: row 0 is level 1, and its icon is the first.
 */
#include "shell/popups/StoreUnitUI.hpp"

#include "board/TowerManager.hpp"
#include "engine/core/Log.hpp"
#include "foundation/GameUtils.hpp"
#include "level_flow/BattlePrices.hpp"
#include "level_flow/GameControl.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "player_state/tables/TowerInfoSO.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "shell/screens/Economy.hpp"
#include "shell/screens/ScreenFit.hpp"

namespace {

// Equals the number of stars in a row, so the star sprite moves to the next tier just as the lit
// stars start over.
constexpr int LevelsPerTier = 5;
constexpr int Bands = 5;
// A level is for sale once the player has reached one this much higher.
constexpr int SaleGap = 5;

std::string RowName(int index) {
    return fmt::format("StoreItem{}", index);
}

} // namespace

void StoreUnitUI::OnCreated() {
    SetFitUI();
    // The map is static and outlives the popup. Assigning by key lets a second creation overwrite
    // the names.
    for (int level = 1; const TowerInfo& info : GameManager::Instance()->TowerInfoList()) {
        towerNameDic[level++] = info.name;
    }
    avatarIcons = StoreIcons();
    // The lock must come last, because RowData fetches it with back().
    avatarIcons.push_back(iconLock);
    WrapRows();
    Bind(*closeBg, "_CloseBg", [this] { Hide(); });
    Bind(*closeButton, "CloseButton", [this] { Hide(); });
}

void StoreUnitUI::SetFitUI() {
    ScreenFit::PlaceOnSmallPhones(*holder, 80, 102);
}

void StoreUnitUI::WrapRows() {
    // UNIT_MAX_LEVEL serves as the last row index: 49 would give the 50 rows StoreItem0 to
    // StoreItem49.
    const int rowCount = GameUtils::UNIT_MAX_LEVEL() + 1;
    for (int index = 0; index < rowCount; ++index) {
        SceneObject* row = GameUtils::GetChildByName(Owner(), RowName(index));
        if (!row) throw ContentError("the unit shop lacks its " + RowName(index));
        uiList.emplace_back(*row, OnBuyUnit);
    }
    const SceneObject& content = *GameUtils::GetChildByName(Owner(), RowName(0))->Parent();
    // Goes from the end, so that removing a row does not shift those still to be visited. It
    // relies on the wrapped rows being the first children.
    for (int spare = content.ChildCount() - 1; spare >= rowCount; --spare) Destroy(content.Child(spare));
}

void StoreUnitUI::OnShown() {
    int index = 0;
    // A short sprite list or a missing name throws from at(). Rows before the failing index keep
    // their new data, and the rest stay as they were.
    try {
        for (; index < std::ssize(uiList); ++index) uiList[index].SetData(RowData(index));
    } catch (const std::out_of_range&) {
        LogError("Ex: {}, {}, {}, {}, {}", uiList.size(), itemBgs.size(), starIcons.size(), avatarIcons.size(), index);
    }
}

StoreItemBoxUI::Data StoreUnitUI::RowData(int index) const {
    // Tiers past the end reuse the last star. With an empty list the subtraction wraps around, and
    // at() throws.
    const Ref<Sprite> star = starIcons.at(std::min<std::size_t>(index / LevelsPerTier, starIcons.size() - 1));
    // Row 0 is for sale whatever the progress. With a highest level of 12, index 7 is for sale (7
    // + 5 is not above 12) and index 8 is locked.
    if (index > 0 && index + SaleGap > PlayerDataPrefabs::HIGHEST_TOWER_LEVEL()) {
        return {.itemBg = itemBgs.at(itemBgs.size() - 1), .starIcon = star, .icon = avatarIcons.back()};
    }
    // With 50 rows a band has 10, so index 23 takes background 2. Fewer than five rows would give
    // 0, hence the test before the division below.
    const std::size_t rowsPerBand = uiList.size() / Bands;
    return {.unlocked = true,
            .itemBg = itemBgs.at(rowsPerBand > 0 ? index / rowsPerBand : 0),
            .starIcon = star,
            .icon = avatarIcons.at(index),
            .name = towerNameDic.at(index + 1),
            .level = index + 1,
            .cost = GameUtils::GetBuyTowerCost(index + GameControl::buyUnitLevelGap),
            .starOffIcon = lockedStar};
}

// Builds before it charges, so a build that fails with a negative result costs nothing and is not
// reported as a purchase.
void StoreUnitUI::OnBuyUnit(std::int64_t cost, int level) {
    if (!Economy::CanAfford(cost)) return;
    const int built = TowerManager::NewBuildTower(-1, level);
    if (built < 0) return;
    Tracking().EventPurchaseItem(fmt::format("UnitLevel_{}", level), cost);
    Economy::PayForUnit(cost, built);
}

// Numbers the children of Content from 0 in their present order, giving them the names that
// WrapRows looks for.
void StoreUnitUI::TestRenameStoreItem() {
    const Ref<SceneObject> content = GameUtils::GetChildByName(Owner(), "Content");
    for (int index = 0; SceneObject * row : content->Children()) row->SetName(RowName(index++));
}
