#pragma once

#include <cstdint>

#include "engine/scene/Component.hpp"

// A started routine: its stack of nested routines, its owner and what it waits for.
struct RoutineTask {
    RoutineTask(Component& owner, Routine routine);

    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAllOf(const Component& owner);

    // For the engine. Waiting routines resume in the order they began.
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void DiscardAll();

    bool IsAlive() const;
    bool IsDue() const;
    void Resume();

    Ref<Component> owner;
    unsigned ownerDeactivations;
    Routine root;
    Routine::Frame innermost;
    bool ended = false;

    Wait::Kind waitKind = Wait::Kind::Frame;
    std::int64_t waitFrame = 0;
    double waitUntil = 0;
    std::function<bool()> condition;
};
