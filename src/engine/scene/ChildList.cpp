/*
 * Keeps each child's `placeInParent` equal to its index in `children`, which is what lets `Remove`
 * blank an entry without a search.
 */
#include "engine/scene/ChildList.hpp"

#include "engine/core/MakeRoom.hpp"
#include "engine/scene/SceneObject.hpp"

void ChildList::Add(SceneObject& child) {
    if (gaps > children.size() / 2) CloseGaps();
    child.placeInParent = children.size();
    children.push_back(&child);
}

void ChildList::Remove(const SceneObject& child) {
    children[child.placeInParent] = nullptr;
    ++gaps;
}

void ChildList::Move(SceneObject& child, std::size_t index) {
    Remove(child);
    CloseGaps();
    // `index` counts places after the child has been taken out: moving A to 2 in A B C gives B C
    // A. Places before it stay valid.
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), &child);
    for (; index < children.size(); ++index) children[index]->placeInParent = index;
}

// Up to half of the entries are gaps.
void ChildList::Reserve(std::size_t count) {
    MakeRoom(children, 2 * count + 1);
}

std::size_t ChildList::IndexOf(const SceneObject& child) const {
    if (gaps > 0) CloseGaps();
    return child.placeInParent;
}

void ChildList::CloseGaps() const {
    std::erase(children, nullptr);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->placeInParent = i;
    gaps = 0;
}
