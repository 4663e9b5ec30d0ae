/*
 * Carries out adding and taking for each kind of inventory line: currencies stop at zero when
 * spent, stacks count freely, distinct items refuse both.
 */
#include "player_state/inventory/ItemInventory.hpp"

#include <algorithm>
#include <stdexcept>

void ItemResources::Add(std::int64_t number) {
    value += number;
}

void ItemResources::Sub(std::int64_t number) {
    // Taking 50 from 30 leaves 0, and the caller is not told of the shortfall, so check Value()
    // first.
    value = std::max<std::int64_t>(value - number, 0);
}

void ItemStack::Add(std::int64_t number) {
    fragment = static_cast<int>(fragment + number);
}

void ItemStack::Sub(std::int64_t number) {
    fragment = static_cast<int>(fragment - number);
}

void ItemDistinc::Add(std::int64_t) {
    throw std::logic_error("Adding to a distinct item is not implemented");
}

void ItemDistinc::Sub(std::int64_t) {
    throw std::logic_error("Taking from a distinct item is not implemented");
}
