#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/MakeRoom.hpp"
#include "engine/scene/SceneObject.hpp"

// Objects waiting for reuse, oldest first. It keeps its storage, so a pool in steady state allocates nothing.
class IdleQueue {
public:
    // For one more object that may come to wait here. Up to half of the list is behind its head.
    void MakeRoomForAnother() { MakeRoom(waiting, 2 * ++expected + 1); }

    void Push(SceneObject& object) {
        if (head > waiting.size() / 2) {
            waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(head));
            head = 0;
        }
        waiting.emplace_back(object);
    }

    // Skips whatever was destroyed while it waited. Null when nothing is left.
    SceneObject* Pop() {
        while (head < waiting.size()) {
            SceneObject* object = waiting[head++].Get();
            if (object && !object->IsBeingDestroyed()) return object;
        }
        return nullptr;
    }

private:
    std::vector<Ref<SceneObject>> waiting;
    std::size_t head = 0;
    std::size_t expected = 0;
};
