#pragma once

#include <cstddef>
#include <vector>

// Grows a list ahead of its use, in the frame that brings a new member, so that the frames after it allocate nothing.
template <class Item>
void MakeRoom(std::vector<Item>& items, std::size_t count) {
    if (items.capacity() < count) items.reserve(count * 2);
}
