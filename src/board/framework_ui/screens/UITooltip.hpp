/*
 * Declares the tooltip, a single panel that static calls fill, place and hide through the current
 * instance.
 */
#pragma once

#include <string_view>
#include <vector>

#include "board/framework_ui/screens/UIScreen.hpp"
#include "board/framework_ui/widgets/UIObject.hpp"

struct Ability;
class UnitTower;

// A name, a description and a price. Its corner `pivotCorner` is put at the world point `pos` plus `offset`.
class UITooltip final : public UIScreen {
public:
    static void Show(const UnitTower& tower, Vec3 pos, Corner pivotCorner, Vec3 offset = {});
    // Just off its parent's pivot.
    static void Show(const UnitTower& tower);
    static void ShowSell(const UnitTower& tower, Vec3 pos, Corner pivotCorner, Vec3 offset = {});
    static void ShowUpgrade(const UnitTower& tower, int uIdx, Vec3 pos, Corner pivotCorner, Vec3 offset = {});
    static void Show(const Ability& ability, Vec3 pos, Corner pivotCorner, Vec3 offset = {});
    // Sets the alpha to 0 at once, without a fade; the object stays active.
    static void Hide();

    void OnCreated() override;
    void OnFirstFrame() override;
    // Fitted again each frame, so the panel follows later changes in the size of its name and
    // description.
    void OnFrame() override { FitHeight(); }

    Ref<Label> labelName;
    Ref<Label> labelDesp;
    Ref<UiRect> rectName;
    Ref<UiRect> rectDesp;
    std::vector<UIObject> rscItemList;

private:
    // Holds views and no copies, so the strings behind it must live until Present returns.
    struct Text {
        std::string_view name;
        std::string_view desp;
        // A negative minimum lets the contents decide the height.
        float minHeight = -1;
    };

    void Present(const Text& text, const std::vector<float>& amounts, Vec3 point, Corner pivotCorner);
    void FitHeight() const;

    float minHeight = -1;

    FIELDS(UITooltip, Component, labelName, labelDesp, rectName, rectDesp, rscItemList)
};
