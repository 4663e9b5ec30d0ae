#pragma once

#include <vector>

#include "board/SelectInfo.hpp"
#include "board/framework_ui/screens/UIScreen.hpp"
#include "board/framework_ui/widgets/UIObject.hpp"

class Layout;
class UnitTower;

// One button for each tower that can be built: a bar to drag towers from, or a menu that opens for a slot.
class UIBuildButton final : public UIScreen {
public:
    static void Show(const SelectInfo& info);
    // The bar of the drag-and-drop mode stays.
    static void Hide();
    static bool IsActive();
    static void NewBuildable(UnitTower& tower);
    static void ReplaceBuildable(int idx, UnitTower& tower);

    // The places of `count` buttons around `centre`, leaving `cutoff` degrees free below it.
    static std::vector<Vec2> GetPieMenuPos(int count, Vec2 centre, float cutoff, float size);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    Ref<Layout> buttonLayoutGroup;
    Ref<SceneObject> buttonPrefab; // in the scene, where its copies go

private:
    static bool UsesPieMenu();

    void AddButton(UnitTower& tower);
    void Assign(int idx, UnitTower& tower);
    void UpdateLimits() const;
    void Preview(int idx) const;
    void Press(int idx);
    void EndDrag(void (*how)());

    std::vector<UIButton> buildButtons;
    std::vector<Ref<UnitTower>> buildableList;
    std::optional<SelectInfo> sInfo; // the slot that the menu serves
    TouchConfirmation confirmation;
    double showTime = -1;
    bool dragging = false;

    FIELDS(UIBuildButton, Component, buttonLayoutGroup, buttonPrefab)
};
