#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player_state/inventory/ItemInventory.hpp"

struct ItemBase {
    TypeResources type = TypeResources::None;
    int id = -1;

    bool operator==(const ItemBase&) const = default;
};

// A reward or a price.
struct Item : ItemBase {
    int value = 0;

    Item() = default;
    Item(TypeResources type, int id, int value) : ItemBase{type, id}, value(value) {}
    // Reads "Resources:Gold:100" or "2:12:3". A missing or unreadable value is 0; a bad type or id throws
    // `std::invalid_argument`.
    explicit Item(std::string_view itemData);

    bool operator==(const Item&) const = default;
};

namespace UtilityGame {
// Item texts joined by "~".
std::vector<Item> GetItemsFromString(std::string_view data);
} // namespace UtilityGame

// Tells analytics of a change in the inventory.
enum class TypeActionResources;
void ReportResource(TypeResources type, int id, std::string_view source, std::int64_t value,
                    TypeActionResources action);
