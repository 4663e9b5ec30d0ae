/*
 * Passes a component's switches and routines on to `Lifecycle` and `RoutineTask`.
 */
#include "engine/scene/Component.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/RoutineTask.hpp"

void Component::SetEnabled(bool value) {
    enabled = value;
    // Without an owner only the flag is set, as there is no object whose state could matter.
    if (owner) Lifecycle::Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner->IsActive()) return RoutineTask::Start(*this, std::move(routine));
    LogWarning("A routine of {} was not started: {} is inactive", ShortTypeName(typeid(*this)), owner->PathName());
    return {};
}

void Component::StopAllRoutines() {
    RoutineTask::StopAllOf(*this);
}
