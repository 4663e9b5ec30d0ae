#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ChildList.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

inline constexpr int IgnoreRaycastLayer = 2;

// Whether a search also visits objects that are switched off.
enum class Inactive { Skip, Include };

// A named node of a scene or of a template: a transform, components and children. A template's objects can be read
// and instantiated but never wake.
class SceneObject final : public Object, public Transform {
public:
    // A new, empty, active object, last among the children of `parent` or among the scene's roots.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The names from the root down, joined by "/".
    std::string PathName() const;
    // Whether the path name ends in these whole names: "BuyButton", "StoreItem3/BuyButton".
    bool HasPathEnding(std::string_view path) const;
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    // Its own switch, whatever its ancestors' are.
    bool IsActiveSelf() const { return activeSelf; }
    // Switched on, with all its ancestors, in the running scene.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    // Part of a template, or of a scene that is not activated yet.
    bool IsDormant() const { return dormant; }
    // It, or an ancestor, goes at the end of this frame.
    bool IsBeingDestroyed() const;
    // Makes it a root that survives scene changes.
    void KeepAcrossScenes();

    SceneObject* Parent() const { return parent; }
    // It becomes the last child, or with null the last root.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    // Copy the list before a walk that re-parents.
    const std::vector<SceneObject*>& Children() const { return children.All(); }
    int ChildCount() const { return static_cast<int>(children.Size()); }
    SceneObject& Child(int index) const { return *Children().at(static_cast<std::size_t>(index)); }
    // Up to that many children can then come and go without an allocation.
    void ReserveChildren(std::size_t count) { children.Reserve(count); }
    // A direct child by name, or a deeper one by "Child/Grandchild".
    SceneObject* FindChild(std::string_view path) const;
    // True for itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);

    // The component wakes before this returns when the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    // These three look at this object first, active or not. Descendants are visited depth first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = Get<T>()) return found;
        for (const SceneObject* child : Children()) {
            if (!child->activeSelf && inactive == Inactive::Skip) continue;
            if (T* found = child->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Collect(found, inactive);
        return found;
    }
    template <class T>
    void Collect(std::vector<T*>& found, Inactive inactive) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : Children()) {
            if (child->activeSelf || inactive == Inactive::Include) child->Collect(found, inactive);
        }
    }

private:
    friend class ChildList;
    friend class Lifecycle;
    friend struct RoutineTask;

    SceneObject() = default;
    void EndDormancy();

    std::string name;
    SceneObject* parent = nullptr;
    ChildList children; // owned
    std::vector<std::unique_ptr<Component>> components;
    std::size_t placeInParent = 0;
    LiveLink rootLink;
    unsigned deactivations = 0; // a routine lives while this stays as it was at its start
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool dormant = true;
    bool kept = false;
    bool doomed = false;
    bool destroyed = false;
};

// A copy of a template or of a live object, awake before this returns if it is active. It keeps the original's name
// and local pose. References into the original point at the copy's own objects; all others stay shared.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
// The same, at a world position and rotation that are in place when it wakes.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, const Quat& rotation,
                         SceneObject* parent = nullptr);

// Copies a component's whole object and answers the component's counterpart.
Component& Counterpart(const Component& original, SceneObject& copy);
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
    return static_cast<T&>(Counterpart(original, Instantiate(original.Owner(), parent)));
}
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vec3 position, const Quat& rotation, SceneObject* parent = nullptr) {
    return static_cast<T&>(Counterpart(original, Instantiate(original.Owner(), position, rotation, parent)));
}

// At the end of the frame, or of the frame in which `delay` seconds of game time are up. Children go along.
void Destroy(SceneObject& object, float delay = 0);
// Removes just this component, at the end of the frame.
void Destroy(Component& component);
// At once. Never call it from code running on the object or below it.
void DestroyNow(SceneObject& object);
