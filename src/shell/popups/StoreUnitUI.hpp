#pragma once

#include <deque>
#include <map>

#include "engine/core/ProcessWide.hpp"
#include "shell/popups/Popup.hpp"
#include "shell/popups/StoreItemBoxUI.hpp"
#include "shell/widgets/SpriteList.hpp"

// The unit shop: a row for every level, of which those up to the buy button's are for sale, at that button's prices.
class StoreUnitUI final : public Popup {
public:
    // By level, counted from 1.
    static inline auto& towerNameDic = ProcessWide<std::map<int, std::string>>();

    StoreUnitUI() : Popup({.pausesGame = true}) {}

    // `level` counts from 1.
    static void OnBuyUnit(std::int64_t cost, int level);
    void SetFitUI();

    // Authoring aids.
    void TestRenameStoreItem();
    void TestDuplicateAvatar() { avatarIcons = EachTwice(avatarIcons); }
    void TestCreateUniqueAvatar() { avatarIconsV3 = WithoutRepeats(avatarIcons); }

    void OnCreated() override;

    SpriteList itemBgs;     // the bands of rows for sale, then the locked row's
    SpriteList starIcons;   // by tier
    SpriteList avatarIcons; // by level, then the lock
    SpriteList avatarIconsV3;
    Ref<Sprite> iconLock;
    Ref<Button> closeBg;
    Ref<Button> closeButton;
    Ref<Sprite> lockedStar;
    Ref<SceneObject> holder;

private:
    void OnShown() override;
    void WrapRows();
    // Throws `std::out_of_range` when a sprite list is too short.
    StoreItemBoxUI::Data RowData(int index) const;

    std::deque<StoreItemBoxUI> uiList;

    FIELDS(StoreUnitUI, Popup, itemBgs, starIcons, iconLock, closeBg, closeButton, lockedStar, holder)
};
