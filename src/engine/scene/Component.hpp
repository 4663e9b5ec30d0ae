#pragma once

#include <concepts>

#include "engine/content/Fields.hpp"
#include "engine/content/TypeInfo.hpp"
#include "engine/core/LiveList.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/Routine.hpp"

class SceneObject;

// Behaviour and data on a scene object. Set-up belongs in the hooks: a constructor runs for templates too, before
// the fields are filled in and before `Owner` is known.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner; }
    const TypeInfo& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and on an active object: between `OnEnabled` and `OnDisabled`.
    bool IsRunning() const { return running; }

    // Runs the first step at once. The routine ends when the owner is deactivated or this component is destroyed;
    // on an inactive owner it does not start, and a warning says so.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Inside instantiation, or when the object first becomes active; also for a disabled component.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first step while running.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    // Also before destruction. Neither this nor `OnDestroyed` runs when the engine shuts down.
    virtual void OnDisabled() {}
    // Only if `OnCreated` ran.
    virtual void OnDestroyed() {}
    // The owner has a new parent. Runs whether or not the component is awake.
    virtual void OnParentChanged() {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

    // The hooks that cost time every frame; a type is listed only for those it overrides.
    enum Hook : unsigned { FirstFrameHook = 1, FixedStepHook = 2, FrameHook = 4 };

private:
    friend class Lifecycle;
    friend class SceneObject;

    SceneObject* owner = nullptr;
    const TypeInfo* type = nullptr;
    LiveLink joiningLink;
    LiveLink fixedStepLink;
    LiveLink frameLink;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool hadFirstFrame = false;
    bool destroyed = false;

    RECORD_FIELDS(Component, enabled)
};

template <class T>
constexpr unsigned HooksOf() {
    // An override has another class in its type, or cannot be named from here at all.
    using Inherited = void (Component::*)();
    constexpr bool noFirstFrame = requires {
        requires std::same_as<decltype(&T::OnFirstFrame), Inherited>;
    };
    constexpr bool noFixedStep = requires {
        requires std::same_as<decltype(&T::OnFixedStep), Inherited>;
    };
    constexpr bool noFrame = requires {
        requires std::same_as<decltype(&T::OnFrame), Inherited>;
    };
    return (noFirstFrame ? 0u : Component::FirstFrameHook) | (noFixedStep ? 0u : Component::FixedStepHook) |
           (noFrame ? 0u : Component::FrameHook);
}

template <class T>
TypeInfo& TypeOf() {
    static TypeInfo info{typeid(T), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); }, HooksOf<T>()};
    return info;
}
