/*
 * Fills the perk list, tracks the selected perk and buys it. On the first frame the items are
 * either matched to perks by prefab ID or copied from the first item, and each linked item stores
 * its perk's index in the manager's list. SelectItem shows the details of one perk, while
 * UpdateList refreshes the state of the items and then selects again. Show and Hide add a time
 * freeze around this in a battle.
 */
#include "board/framework_ui/screens/UIPerkScreen.hpp"

#include <algorithm>

#include "board/framework_ui/UIControl.hpp"
#include "board/framework_ui/widgets/ResourceItems.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "level_flow/databases/Perk_DB.hpp"
#include "units/perks/PerkManager.hpp"

namespace {

constexpr Vec3 HighlightOffset{-35, 35, 0};

auto& instance = ProcessWide<Ref<UIPerkScreen>>();

} // namespace

void UIPerkScreen::UIPerkItem::Init() {
    UIButton::Init();
    // The connectors are looked up just for a custom layout, so this relies on the instance being
    // set before the items are initialised.
    if (!rootObj || !UseCustomLayout()) return;
    connector = rootObj->FindChild("Connector");
    connectorB = rootObj->FindChild("ConnectorBase");
}

void UIPerkScreen::Show() {
    if (!instance || !PerkManager::IsEnabled()) return;
    // Refreshed before it appears, since perks may have changed while the screen was hidden.
    instance->UpdateList();
    instance->freeze.Begin();
    instance->ShowScreen();
}

void UIPerkScreen::Hide() {
    if (!instance) return;
    instance->freeze.End();
    instance->HideScreen();
}

bool UIPerkScreen::UseCustomLayout() {
    return instance && instance->customLayout;
}

void UIPerkScreen::SetInstance(UIPerkScreen& screen) {
    instance = screen;
}

void UIPerkScreen::OnCreated() {
    UIScreen::OnCreated();
    SetInstance(*this);
}

void UIPerkScreen::OnFirstFrame() {
    if (!PerkManager::IsEnabled()) {
        HideScreen(true);
        return;
    }
    // With the resource manager a price is a list of amounts; without it, the price is a single
    // number shown with the perk database's icon.
    if (PerkManager::UseRscManagerForCost()) {
        ResourceItems::Build(costItemList);
    } else {
        for (UIObject& item : costItemList) item.Init();
    }
    if (customLayout) {
        LinkSceneItems();
    } else {
        GenerateItems();
    }

    buttonPurchase.Bind([this] { Purchase(); });
    const auto isLinked = [](const UIPerkItem& item) { return item.linkedPerkIdx >= 0; };
    // Items without a perk keep index -1 and are skipped. If none is linked, selectedIdx stays -1
    // too, and UpdateList and Purchase then leave the selection alone.
    if (const auto first = std::ranges::find_if(itemList, isLinked); first != itemList.end()) {
        SelectItem(static_cast<int>(first - itemList.begin()));
    }
    if (UIControl::IsGameScene()) {
        buttonClose.Bind(Hide);
        HideScreen(true);
    } else {
        buttonClose.SetActive(false);
        ShowScreen(true);
        StartRoutine(UpdateListNextFrame());
    }
}

void UIPerkScreen::Validate() const {
    if (itemList.empty()) throw ContentError("the perk screen needs at least one item");
}

void UIPerkScreen::LinkSceneItems() {
    const std::vector<Perk>& perks = PerkManager::GetPerkList();
    for (UIPerkItem& item : itemList) {
        item.Init();
        const auto perk = std::ranges::find(perks, item.linkedPerkPID, &Perk::prefabID);
        if (perk == perks.end()) {
            LogWarning("No perk with matching prefab found");
            item.SetActive(false);
            continue;
        }
        Link(item, static_cast<int>(perk - perks.begin()));
        // The lines between the items go behind all of them.
        for (const Ref<SceneObject>& line : {item.connector, item.connectorB}) {
            if (!line) continue;
            line->SetParent(item.rootObj->Parent());
            // connectorB is moved after connector, so it takes index 0 and ends up behind it.
            line->SetSiblingIndex(0);
        }
    }
}

void UIPerkScreen::GenerateItems() {
    // Extra items are dropped, leaving the first as the model for the copies.
    itemList.resize(1);
    itemList.front().Init();
    // It stays hidden if the perk list is empty; otherwise Link shows it again.
    itemList.front().SetActive(false);
    if (!perkItemPrefab) perkItemPrefab = itemList.front().rootObj;
    if (!perkListParent) perkListParent = itemList.front().rootObj->Parent();

    for (int i = 0; i < std::ssize(PerkManager::GetPerkList()); ++i) {
        if (i > 0) {
            itemList.emplace_back(Instantiate(*perkItemPrefab, perkListParent.Get()));
            itemList.back().rootObj->SetName(fmt::format("Item{}", i));
        }
        // For i = 0 this is the existing first item, afterwards the copy just added, so item and
        // perk indices match here.
        Link(itemList.back(), i);
    }
    // The highlight is about to be put on the first item.
    if (auto* layout = perkListParent->Get<Layout>()) layout->Apply();
}

void UIPerkScreen::Link(UIPerkItem& item, int perkIdx) {
    item.linkedPerkIdx = perkIdx;
    item.SetIcon(PerkManager::GetPerkFromList(perkIdx).icon);
    item.SetActive(true);
    // A perk that cannot be bought yet can still be selected, to read why.
    item.SetCallback({}, {},
                     [this](SceneObject& pressed, int) { SelectItem(Vorn::UI::GetItemIndex(pressed, itemList)); });
}

// Needs the index of a linked item, because its perk index goes straight to the manager.
void UIPerkScreen::SelectItem(int idx) {
    selectedIdx = idx;
    const UIPerkItem& item = itemList[idx];
    // Local positions match only if the highlight and the items share a parent space.
    selectHighlightT->Owner().SetLocalPosition(item.rootObj->LocalPosition() + HighlightOffset);

    Perk& perk = PerkManager::GetPerkFromList(item.linkedPerkIdx);
    buttonPurchase.SetActive(perk.IsAvailable());
    lbPerkName->SetText(perk.name);
    lbPerkDesp->SetText(perk.desp);
    lbPerkUnavailable->SetText(perk.GetDespUnavailable());
    if (PerkManager::UseRscManagerForCost()) {
        ResourceItems::Show(costItemList, perk.GetPurchaseCostRsc());
    } else {
        ResourceItems::ShowSingle(costItemList, Perk_DB::GetRscIcon(), perk.GetPurchaseCost());
    }
}

void UIPerkScreen::UpdateList() {
    for (const UIPerkItem& item : itemList) {
        if (item.linkedPerkIdx < 0) continue;
        Perk& perk = PerkManager::GetPerkFromList(item.linkedPerkIdx);
        item.SetHighlight(perk.IsPurchased());
        item.SetInteractable(perk.IsPurchased() || perk.IsAvailable());
        if (item.connector) item.connector->SetActive(perk.IsPurchased());
    }
    lbPerkCount->SetText(fmt::format("Purchased Perk: {}", PerkManager::GetPurchasedPerkCount()));
    // Selecting again brings the price, the purchase button and the reason text up to date, for
    // example after a purchase.
    if (selectedIdx >= 0) SelectItem(selectedIdx);
}

// The perk manager buys the perks that were carried over on its own first frame.
Routine UIPerkScreen::UpdateListNextFrame() {
    co_await NextFrame();
    UpdateList();
}

void UIPerkScreen::Purchase() {
    // The list is redrawn only if the manager reports that the purchase went through.
    if (selectedIdx >= 0 && PerkManager::PurchasePerk(itemList[selectedIdx].linkedPerkIdx)) UpdateList();
}
