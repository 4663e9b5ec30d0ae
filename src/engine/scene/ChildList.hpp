#pragma once

#include <cstddef>
#include <vector>

class SceneObject;

// An object's children in order. One that leaves only leaves a gap, closed when the list is next read, so a pool's
// holder gives up a child in constant time however many it has. Main thread only.
class ChildList {
public:
    void Add(SceneObject& child);
    void Remove(const SceneObject& child);
    void Move(SceneObject& child, std::size_t index);
    void Reserve(std::size_t count);
    std::size_t IndexOf(const SceneObject& child) const;

    std::size_t Size() const { return children.size() - gaps; }
    const std::vector<SceneObject*>& All() const {
        if (gaps > 0) CloseGaps();
        return children;
    }

private:
    void CloseGaps() const;

    mutable std::vector<SceneObject*> children;
    mutable std::size_t gaps = 0;
};
