/*
 * Fills a row of widgets with the icons and amounts of the resources. `Build` grows the row to the
 * number of resources by cloning its last item, then shows zeros; later `Show` calls only refresh
 * it.
 */
#include "board/framework_ui/widgets/ResourceItems.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/scene/SceneObject.hpp"
#include "units/resources/RscManager.hpp"

void ResourceItems::Build(std::vector<UIObject>& items) {
    if (items.empty()) return;
    for (UIObject& item : items) item.Init();
    while (std::ssize(items) < RscManager::GetResourceCount()) {
        // Refers to the scene object and not to the list element, so it stays valid when
        // `push_back` moves the elements.
        const SceneObject& last = *items.back().rootObj;
        items.push_back(CloneWidget<UIObject>(last));
        items.back().rootObj->SetSiblingIndex(last.SiblingIndex() + 1);
    }
    Show(items, {});
}

void ResourceItems::Show(const std::vector<UIObject>& items, const std::vector<float>& amounts) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].SetIcon(RscManager::GetRscIcon(static_cast<int>(i)));
        items[i].SetText(Vorn::UI::NoDecimals(i < amounts.size() ? amounts[i] : 0));
        items[i].SetActive(true);
    }
}

void ResourceItems::ShowSingle(const std::vector<UIObject>& items, Ref<Sprite> icon, int amount) {
    if (items.empty()) return;
    // Compared by address, so just the first element stays active.
    for (const UIObject& item : items) item.SetActive(&item == &items.front());
    items.front().SetIcon(icon);
    items.front().SetText(std::to_string(amount));
}
