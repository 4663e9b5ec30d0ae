/*
 * Ties one shop row's scene objects to its data and its buy button. The constructor looks up the
 * parts and wires the button; after that SetData may be called repeatedly to switch the row
 * between locked and for sale. A click passes on the cost and level that the latest SetData
 * stored.
 */
#include "shell/popups/StoreItemBoxUI.hpp"

#include "engine/core/Errors.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/GameUtils.hpp"
#include "shell/widgets/AddListener.hpp"
#include "shell/widgets/Figures.hpp"

namespace {

// Turns a failed lookup into an error that names the row and the part, so that members can be
// initialised from a reference.
template <class T>
T& Part(const SceneObject& row, std::string_view name) {
    T* part = GameUtils::GetComponentByName<T>(row, name);
    if (!part) throw ContentError(fmt::format("{} lacks its {}", row.PathName(), name));
    return *part;
}

} // namespace

// The background is looked up under the row's own name. For the star grid any component will do,
// since only its owner is kept.
StoreItemBoxUI::StoreItemBoxUI(SceneObject& row, BuyCallback buyCallback)
    : itemBg(Part<Image>(row, row.Name())),
      icon(Part<Image>(row, "Icon")),
      levelText(Part<Label>(row, "LevelText")),
      nameText(Part<Label>(row, "TowerText")),
      costText(Part<Label>(row, "CostText")),
      starParent(Part<Component>(row, "StarGrid").Owner()),
      buyButton(Part<Button>(row, "BuyButton")),
      lockedHint(row.FindChild("LockedHint")) {
    icon->keepAspect = true;
    for (int place = 0; Ref<Image> & star : starList) {
        // Each of the grid's first five children holds its star image on its own first child.
        star = starParent->Child(place++).Child(0).Get<Image>();
        star->keepAspect = true;
    }
    // Drops the handlers already on the button, so that a click does not run them beside the one
    // added next.
    buyButton->onClick.DisconnectAll();
    Extension::AddListener(
        *buyButton, [this, buy = std::move(buyCallback)] { buy(cost, level); }, "BuyUnitButton");
}

void StoreItemBoxUI::SetData(const Data& data) {
    level = data.level;
    cost = data.cost;
    itemBg->sprite = data.itemBg;
    icon->sprite = data.icon;
    starParent->SetActive(data.unlocked);
    buyButton->Owner().SetActive(data.unlocked);
    if (lockedHint) lockedHint->SetActive(!data.unlocked);
    levelText->SetText(data.unlocked ? fmt::format("Level {}", level) : "");
    nameText->SetText(data.unlocked ? data.name : "");
    costText->SetText(data.unlocked ? GoldText(cost) : "");
    // A locked row keeps the default level of -1, which the star arithmetic below cannot use, and
    // its grid is hidden anyway.
    if (!data.unlocked) return;

    // Stars start over after every five levels: level 5 gives index 4 and lights them all, level 6
    // gives 0 and lights only the first. The level must be at least 1.
    const auto lastLit = static_cast<std::size_t>(level - 1) % starList.size();
    for (std::size_t place = 0; place < starList.size(); ++place) {
        starList[place]->sprite = place <= lastLit ? data.starIcon : data.starOffIcon;
        starList[place]->Owner().SetActive(place <= lastLit);
    }
}
