/*
 * Turns item texts into items and reports inventory changes under readable names. Parsing splits a
 * list at "~" and each item at ":", accepting enum names or plain numbers; reporting goes the
 * other way and prefers the name. One bad item throws, so a list is read whole or not at all.
 */
#include "player_state/inventory/Item.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/content/EnumNames.hpp"
#include "foundation/utilities/Text.hpp"
#include "services/analytics/BaseTracking.hpp"

namespace {

template <class Enum>
std::optional<int> ParseNumberOrName(std::string_view text) {
    if (const std::optional<Enum> named = ParseEnum<Enum>(text)) return static_cast<int>(*named);
    return ParseNumber<int>(text);
}

template <class Enum>
std::string NameOrNumber(Enum value) {
    const std::string_view name = EnumName(value);
    // A value without a name in the enum is reported as its number.
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

} // namespace

Item::Item(std::string_view itemData) {
    const auto require = [itemData](std::optional<int> number) {
        if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not an item", itemData));
        return *number;
    };
    std::vector<std::string_view> pieces = Split(itemData, ':');
    // Pads missing pieces with empty text and drops extra ones, so the three reads below stay in
    // range: "Resources:Gold" gets an empty third piece and the value 0.
    pieces.resize(3);
    type = static_cast<TypeResources>(require(ParseNumberOrName<TypeResources>(pieces[0])));
    // Needs the type from the line above, as names stand for ids only among Resources.
    // "Resources:Gold:100" gives id 0, "2:12:3" gives artifact 12, and "2:Gold:3" throws.
    id = require(type == TypeResources::Resources ? ParseNumberOrName<TypeResourcesValue>(pieces[1])
                                                  : ParseNumber<int>(pieces[1]));
    value = ParseNumber<int>(pieces[2]).value_or(0);
}

std::vector<Item> UtilityGame::GetItemsFromString(std::string_view data) {
    std::vector<Item> items;
    for (const std::string_view piece : Split(data, '~')) items.emplace_back(piece);
    return items;
}

void ReportResource(TypeResources type, int id, std::string_view source, std::int64_t value,
                    TypeActionResources action) {
    Tracking().UpdateResource(NameOrNumber(type), NameOrNumber(static_cast<TypeResourcesValue>(id)), source, value,
                              action);
}
