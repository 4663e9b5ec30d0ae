/*
 * Takes objects and components through their lives: it copies dormant trees, links them into the
 * scene, calls hooks and frees what was doomed. A change of activity has two steps. MarkActivity
 * updates the flags of a subtree and notes its components, then SettleMarked has Settle call the
 * hooks, so hooks find those flags up to date. Enabled components that have step hooks wait in
 * `joining` until RunFirstFrames moves them on. Doom only queues, and DisposeDoomed does the
 * destroying.
 */
#include "engine/scene/Lifecycle.hpp"

#include "engine/content/CopyValue.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MakeRoom.hpp"
#include "engine/core/Time.hpp"

namespace {

struct DoomedObject {
    Ref<SceneObject> object;
    double moment = 0;
};

struct World {
    LiveList<SceneObject> roots; // owned
    LiveList<Component> joining; // running, but in no step list yet
    LiveList<Component> fixedStepping;
    LiveList<Component> frameStepping;
    // Components whose owner's activity has changed. Hooks change more, so each change works on its own stretch.
    std::vector<Ref<Component>> marked;
    // The components of the objects being disposed of, in stretches likewise.
    std::vector<Ref<Component>> retiring;
    std::vector<DoomedObject> doomedLater;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

World& world = ProcessWide<World>();

void AppendComponents(const SceneObject& root, std::vector<Ref<Component>>& list) {
    for (const auto& component : root.Components()) list.emplace_back(*component);
    for (const SceneObject* child : root.Children()) AppendComponents(*child, list);
}

std::vector<Ref<Component>> ComponentsUnder(const SceneObject& root) {
    std::vector<Ref<Component>> all;
    AppendComponents(root, all);
    return all;
}

// Pairs components and children by index, so the copy must hold the same ones in the same order,
// as CopyShape builds them.
void CopyAllFields(const SceneObject& original, SceneObject& copy, const InstanceMap& instances) {
    for (std::size_t i = 0; i < original.Components().size(); ++i) {
        const Component& from = *original.Components()[i];
        if (from.Type().copy) from.Type().copy(from, *copy.Components()[i], instances);
    }
    for (int i = 0; i < original.ChildCount(); ++i) CopyAllFields(original.Child(i), copy.Child(i), instances);
}

} // namespace

Lifecycle::Tree Lifecycle::CreateDormant(std::string name) {
    Tree object(new SceneObject);
    object->name = std::move(name);
    return object;
}

// Works in two passes, because a field may refer to an object or component that comes later in the
// tree. The first pass creates them all and records each pair in `instances`, which the second
// uses while copying fields.
Lifecycle::Tree Lifecycle::CopyDormant(const SceneObject& original) {
    InstanceMap instances;
    Tree copy = CopyShape(original, instances);
    instances.Seal();
    CopyAllFields(original, *copy, instances);
    return copy;
}

Lifecycle::Tree Lifecycle::CopyShape(const SceneObject& original, InstanceMap& instances) {
    Tree copy = CreateDormant(original.name);
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    instances.Add(original, *copy);
    for (const auto& component : original.components) instances.Add(*component, copy->Add(component->Type()));
    for (const SceneObject* child : original.Children()) Attach(CopyShape(*child, instances), *copy);
    return copy;
}

SceneObject& Lifecycle::Attach(Tree child, SceneObject& parent) {
    SceneObject& object = *child.release();
    Link(object, &parent, false);
    return object;
}

// Ends dormancy, unless the parent is dormant, but does not update `active`. The caller must
// follow with Refresh, or with MarkActivity and SettleMarked as EnterScene does, to wake the tree.
SceneObject& Lifecycle::Enter(Tree tree, SceneObject* parent) {
    SceneObject& object = *tree.release();
    Link(object, parent, false);
    return object;
}

void Lifecycle::LeaveScene() {
    // A hook may leave new objects behind, which belong to the old scene too.
    for (bool found = true; found;) {
        found = false;
        world.roots.ForEach([&](SceneObject& root) {
            if (root.kept) return;
            found = true;
            Dispose(root);
        });
    }
}

void Lifecycle::EnterScene(std::vector<Tree> trees) {
    const std::size_t first = world.marked.size();
    for (Tree& tree : trees) MarkActivity(Enter(std::move(tree), nullptr));
    SettleMarked(first);
}

std::vector<SceneObject*> Lifecycle::Roots() {
    std::vector<SceneObject*> roots;
    world.roots.ForEach([&](SceneObject& root) { roots.push_back(&root); });
    return roots;
}

void Lifecycle::Link(SceneObject& object, SceneObject* parent, bool keepWorldPose) {
    object.parent = parent;
    object.SetBase(parent, keepWorldPose);
    if (parent) {
        parent->children.Add(object);
    } else {
        world.roots.Add(object, object.rootLink);
        MakeRoom(world.doomedObjects, world.roots.Size());
    }
    if (object.dormant && !(parent && parent->dormant)) object.EndDormancy();
}

void Lifecycle::Unlink(SceneObject& object) {
    if (object.parent) object.parent->children.Remove(object);
    world.roots.Remove(object.rootLink);
}

void Lifecycle::Reparent(SceneObject& object, SceneObject* parent, bool keepWorldPose) {
    // Comes first, since Link overwrites the `parent` through which Unlink finds the old child
    // list.
    Unlink(object);
    Link(object, parent, keepWorldPose);
    object.kept = false;
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->OnParentChanged();
    Refresh(object);
}

void Lifecycle::Refresh(SceneObject& object) {
    const std::size_t first = world.marked.size();
    MarkActivity(object);
    MakeRoom(world.retiring, world.marked.size());
    SettleMarked(first);
}

// Sets an object's flag before visiting its children, which read it as `parent->active`. An
// unchanged flag ends the walk, as nothing below depends on anything else higher up: a child with
// `activeSelf` off shields its own subtree when the parent is switched.
void Lifecycle::MarkActivity(SceneObject& object) {
    const bool active =
        object.activeSelf && !object.dormant && !object.destroyed && (!object.parent || object.parent->active);
    if (active == object.active) return;
    object.active = active;
    // Routines compare this count with the one at their start, so switching off and on again still
    // ends them.
    if (!active) ++object.deactivations;
    for (const auto& component : object.components) world.marked.emplace_back(*component);
    for (SceneObject* child : object.Children()) MarkActivity(*child);
}

// Settles the entries from `first` up to the size on entry. If that size is 5, a hook that calls
// Refresh adds its entries from 5 on, settles them and cuts the list back to 5. Access is by index
// because the list may reallocate meanwhile.
void Lifecycle::SettleMarked(std::size_t first) {
    for (std::size_t i = first, end = world.marked.size(); i < end; ++i) {
        if (Component* component = world.marked[i].Get()) Settle(*component);
    }
    world.marked.resize(first);
}

// Goes by what holds now rather than by what changed, since any hook may switch objects on and off again.
void Lifecycle::Settle(Component& component) {
    const auto isAlive = [&] { return component.owner->active && !component.destroyed; };
    // Does not ask for `enabled`: a disabled component on an active object gets OnCreated too.
    if (isAlive() && !component.created) {
        component.created = true;
        Guarded([&] { component.OnCreated(); });
    }
    // Worked out after OnCreated, which may have switched the object off; then neither OnEnabled
    // nor OnDisabled follows.
    const bool shouldRun = isAlive() && component.enabled;
    if (shouldRun == component.running) return;
    // Set before the hook, so that a nested Settle of this component does not call the same hook
    // again.
    component.running = shouldRun;
    if (shouldRun) {
        if (component.type->hooks != 0) world.joining.Add(component, component.joiningLink);
        Guarded([&] { component.OnEnabled(); });
    } else {
        world.joining.Remove(component.joiningLink);
        world.fixedStepping.Remove(component.fixedStepLink);
        world.frameStepping.Remove(component.frameLink);
        Guarded([&] { component.OnDisabled(); });
    }
}

// `doomed` keeps an object from being queued twice. A delayed request leaves it unset, so the
// object can still be destroyed sooner.
void Lifecycle::Doom(SceneObject& object, float delay) {
    if (object.dormant) return LogError("The template {} cannot be destroyed", object.PathName());
    if (delay > 0) {
        world.doomedLater.push_back({object, Time::Now() + delay});
    } else if (!std::exchange(object.doomed, true)) {
        world.doomedObjects.emplace_back(object);
    }
}

void Lifecycle::Doom(Component& component) {
    world.doomedComponents.emplace_back(component);
}

// With `destroyed` set, Settle sees a component that may no longer run and calls OnDisabled if it
// was running. One that never had OnCreated gets no OnDestroyed.
void Lifecycle::Retire(Component& component) {
    if (std::exchange(component.destroyed, true)) return;
    Settle(component);
    if (component.created) Guarded([&] { component.OnDestroyed(); });
}

void Lifecycle::Dispose(SceneObject& object) {
    if (std::exchange(object.destroyed, true)) return;
    object.doomed = true;
    Refresh(object);
    const std::size_t first = world.retiring.size();
    AppendComponents(object, world.retiring);
    for (std::size_t i = first; i < world.retiring.size(); ++i) {
        // A hook may have moved a child to safety.
        Component* component = world.retiring[i].Get();
        if (component && component->owner->IsUnder(object)) Retire(*component);
    }
    world.retiring.resize(first);
    Unlink(object);
    delete &object;
}

// Repeats until `joining` is empty, because OnFirstFrame may enable more components. A component
// that is enabled again comes through here to return to its step lists, but `hadFirstFrame` spares
// it a second OnFirstFrame.
void Lifecycle::RunFirstFrames() {
    while (world.joining.Size() > 0) {
        world.joining.ForEach([](Component& component) {
            const unsigned hooks = component.type->hooks;
            world.joining.Remove(component.joiningLink);
            if (hooks & Component::FixedStepHook) world.fixedStepping.Add(component, component.fixedStepLink);
            if (hooks & Component::FrameHook) world.frameStepping.Add(component, component.frameLink);
            if (!std::exchange(component.hadFirstFrame, true)) Guarded([&] { component.OnFirstFrame(); });
        });
    }
}

void Lifecycle::RunFixedStep() {
    RunFirstFrames();
    world.fixedStepping.ForEach([](Component& component) { Guarded([&] { component.OnFixedStep(); }); });
}

void Lifecycle::RunFrame() {
    RunFirstFrames();
    world.frameStepping.ForEach([](Component& component) { Guarded([&] { component.OnFrame(); }); });
}

void Lifecycle::DisposeDoomed() {
    // An object doomed at time 10 with a delay of 2 stays here until Time::Now() reaches 12, then
    // joins `doomedObjects` and is disposed of in this same call. Entries whose object is gone are
    // dropped.
    std::erase_if(world.doomedLater, [](const DoomedObject& doomed) {
        if (doomed.object && doomed.moment > Time::Now()) return false;
        if (doomed.object) Doom(*doomed.object, 0);
        return true;
    });
    // By index: hooks may doom more.
    for (std::size_t i = 0; i < world.doomedObjects.size(); ++i) {
        if (SceneObject* object = world.doomedObjects[i].Get()) Dispose(*object);
    }
    world.doomedObjects.clear();
    // The list is taken whole, so components doomed by these hooks wait for the next call. One
    // that was queued twice is gone by its second entry, which is skipped.
    for (const Ref<Component>& component : std::exchange(world.doomedComponents, {})) {
        if (!component) continue;
        Retire(*component);
        std::erase_if(component->owner->components, [&](const auto& owned) { return component == owned.get(); });
    }
}

// Lists a root's components before calling any, as a hook may change the tree, and checks each
// again at its turn. Disabled components are called too if they were created.
template <class Hook>
void Lifecycle::ForEachAwake(Hook hook) {
    world.roots.ForEach([&](const SceneObject& root) {
        for (const Ref<Component>& component : ComponentsUnder(root)) {
            if (component && component->created && component->owner->active) Guarded([&] { hook(*component); });
        }
    });
}

Ref<Component> Lifecycle::ReportPause(bool paused) {
    Ref<Component> changer;
    ForEachAwake([&](Component& component) {
        // Read afresh for each component, so the last one to change the pause replaces earlier
        // ones.
        const bool wasPaused = Application::IsPaused();
        component.OnPauseChanged(paused);
        if (Application::IsPaused() != wasPaused) changer = &component;
    });
    return changer;
}

void Lifecycle::ReportQuit() {
    ForEachAwake([](Component& component) { component.OnQuit(); });
}

void Lifecycle::Shutdown() {
    // Taken first, because emptying `world` forgets the roots without freeing them.
    const std::vector<SceneObject*> roots = Roots();
    world = {};
    for (const SceneObject* root : roots) delete root;
}
