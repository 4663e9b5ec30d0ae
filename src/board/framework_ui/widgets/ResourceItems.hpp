#pragma once

#include <vector>

#include "board/framework_ui/widgets/UIObject.hpp"

// A row of icons with amounts, one for each of the framework's resources. The scene supplies the first item.
namespace ResourceItems {
// Copies the first item for each further resource, and gives all their icons.
void Build(std::vector<UIObject>& items);
// A resource beyond the list shows 0.
void Show(const std::vector<UIObject>& items, const std::vector<float>& amounts);
// One amount of another currency, in the first item alone.
void ShowSingle(const std::vector<UIObject>& items, Ref<Sprite> icon, int amount);
} // namespace ResourceItems
