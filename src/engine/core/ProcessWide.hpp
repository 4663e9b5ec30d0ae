#pragma once

#include <functional>
#include <memory>

namespace ProcessState {
// Brings every process-wide variable back to its launch value. The engine calls this when it shuts down.
void Reset();
void AtReset(std::function<void()> reset);
} // namespace ProcessState

// Storage for a mutable static. All of them are declared this way, so that a game can quit and be launched again
// within one process:
//
//     static inline int& gameCount = ProcessWide(0);
//     static inline auto& onChanged = ProcessWide<Signal<int>>();
template <class T>
T& ProcessWide() {
    auto value = std::make_shared<T>();
    ProcessState::AtReset([value] {
        std::destroy_at(value.get());
        std::construct_at(value.get());
    });
    return *value;
}

template <class T>
T& ProcessWide(T atLaunch) {
    auto value = std::make_shared<T>(atLaunch);
    ProcessState::AtReset([value, atLaunch] { *value = atLaunch; });
    return *value;
}
