#pragma once

#include <vector>

#include "board/framework_ui/UI.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiRect.hpp"

// Something drawn over the battle in items of one kind, which are reused. An item is in use while it is active, and
// is anchored at the bottom left of a full-screen parent.
template <class Item>
class Overlay : public Component {
public:
    // It is the first item; the others are its copies.
    Ref<SceneObject> rootOverlayItem;

    const std::vector<Ref<Item>>& Items() const { return overlayItemList; }

protected:
    void Prepare(int count) {
        while (std::ssize(overlayItemList) < count) AddItem();
    }

    // Activates the first free item, or a new one.
    Item& TakeItem() {
        const auto isFree = [](const Ref<Item>& item) { return !item->Owner().IsActiveSelf(); };
        const auto found = std::ranges::find_if(overlayItemList, isFree);
        Item& item = found == overlayItemList.end() ? AddItem() : **found;
        item.Owner().SetActive(true);
        return item;
    }

private:
    Item& AddItem() {
        SceneObject& object = overlayItemList.empty() ? *rootOverlayItem : Vorn::UI::Clone(*rootOverlayItem);
        object.SetActive(false);
        return *overlayItemList.emplace_back(object.GetOrAdd<Item>());
    }

    std::vector<Ref<Item>> overlayItemList;
};

// Puts an overlay's item over a world point, `raise` reference units higher.
inline void PlaceOver(SceneObject& item, Vec3 worldPoint, float raise = 0) {
    UiRect::Of(item).SetAnchoredPosition(Vorn::UI::OverlayPoint(worldPoint) + Vec2(0, raise));
}
