#pragma once

#include <vector>

#include "board/framework_ui/screens/UIScreen.hpp"
#include "board/framework_ui/widgets/UIObject.hpp"

// Lists the perks and sells the selected one. In a battle it stops the game while it shows; in a menu it stays open.
class UIPerkScreen final : public UIScreen {
public:
    struct UIPerkItem : UIButton {
        using UIButton::UIButton;
        void Init() override;

        int linkedPerkIdx = -1; // in the perk manager's list
        // These three belong to a custom layout.
        int linkedPerkPID = -1;
        Ref<SceneObject> connector; // shown once the perk is bought
        Ref<SceneObject> connectorB;

        FIELDS(UIPerkItem, UIButton, linkedPerkPID)
    };

    static void Show();
    static void Hide();
    static bool UseCustomLayout();
    static void SetInstance(UIPerkScreen& screen);

    void OnCreated() override;
    void OnFirstFrame() override;
    void Validate() const override;

    // The scene lays out one item for each perk; otherwise it has the first and the rest are copies.
    bool customLayout = false;
    std::vector<UIPerkItem> itemList;
    Ref<SceneObject> perkListParent;
    Ref<SceneObject> perkItemPrefab;
    Ref<UiRect> selectHighlightT;
    Ref<Label> lbPerkCount;
    Ref<Label> lbPerkName;
    Ref<Label> lbPerkDesp;
    Ref<Label> lbPerkUnavailable;
    std::vector<UIObject> costItemList;
    UIButton buttonPurchase;
    UIButton buttonClose;

private:
    void LinkSceneItems();
    void GenerateItems();
    void Link(UIPerkItem& item, int perkIdx);
    void SelectItem(int idx);
    void UpdateList();
    Routine UpdateListNextFrame();
    void Purchase();

    int selectedIdx = -1;
    TimeFreeze freeze;

    FIELDS(UIPerkScreen, Component, customLayout, itemList, perkListParent, perkItemPrefab, selectHighlightT,
           lbPerkCount, lbPerkName, lbPerkDesp, lbPerkUnavailable, costItemList, buttonPurchase, buttonClose)
};
