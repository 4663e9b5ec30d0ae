/*
 * Maintains the tree of named objects and hands changes of state to Lifecycle. A new object or
 * copy starts dormant, is entered under its parent and only then refreshed, so a pose set in
 * between is in place when it wakes. Questions about paths and ancestry are answered here by
 * walking up or down the tree.
 */
#include "engine/scene/SceneObject.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Lifecycle.hpp"

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Lifecycle::Enter(Lifecycle::CreateDormant(std::move(name)), parent);
    Lifecycle::Refresh(object);
    return object;
}

SceneObject::~SceneObject() {
    // The child list holds plain pointers, so the children are freed by hand. This body runs
    // before the members are destroyed, so they go before this object's own components.
    for (const SceneObject* child : Children()) delete child;
}

std::string SceneObject::PathName() const {
    return parent ? parent->PathName() + '/' + name : name;
}

void SceneObject::SetActive(bool value) {
    if (value == activeSelf) return;
    activeSelf = value;
    Lifecycle::Refresh(*this);
}

bool SceneObject::IsBeingDestroyed() const {
    return doomed || (parent && parent->IsBeingDestroyed());
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    kept = true;
}

void SceneObject::EndDormancy() {
    dormant = false;
    for (SceneObject* child : Children()) child->EndDormancy();
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // IsUnder is true for the object itself, so neither it nor a descendant can become its parent.
    // That would close a loop which the upward walks never leave.
    if (dormant || (newParent && (newParent->dormant || newParent->IsUnder(*this)))) {
        return LogError("{} cannot be moved under {}", PathName(), newParent ? newParent->PathName() : "the scene");
    }
    Lifecycle::Reparent(*this, newParent, keepWorldPose);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : Children()) {
        // Siblings may share a name, so a miss further down moves on: with two children "Row",
        // "Row/Icon" finds the second's Icon if the first has none.
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::HasPathEnding(std::string_view path) const {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return name == path;
    return name == path.substr(slash + 1) && parent && parent->HasPathEnding(path.substr(0, slash));
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (parent) return static_cast<int>(parent->children.IndexOf(*this));
    const std::vector<SceneObject*> roots = Lifecycle::Roots();
    return static_cast<int>(std::ranges::find(roots, this) - roots.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // Roots stay where they are. Among four siblings, -1 becomes 0 and 9 becomes 3.
    if (parent) parent->children.Move(*this, static_cast<std::size_t>(std::clamp(index, 0, parent->ChildCount() - 1)));
}

Component& SceneObject::Add(const TypeInfo& type) {
    Component& component = *components.emplace_back(static_cast<Component*>(type.create().release()));
    // Owner and type come before Settle, which may wake the component and run code that asks for
    // them.
    component.owner = this;
    component.type = &type;
    Lifecycle::Settle(component);
    return component;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = Lifecycle::Enter(Lifecycle::CopyDormant(original), parent);
    Lifecycle::Refresh(copy);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, const Quat& rotation, SceneObject* parent) {
    SceneObject& copy = Lifecycle::Enter(Lifecycle::CopyDormant(original), parent);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    Lifecycle::Refresh(copy);
    return copy;
}

Component& Counterpart(const Component& original, SceneObject& copy) {
    const auto& originals = original.Owner().Components();
    // Goes by position: the original's third component gives index 2 and so the copy's third,
    // which relies on the copy keeping the order.
    const auto place = std::ranges::find(originals, &original, &std::unique_ptr<Component>::get);
    return *copy.Components().at(static_cast<std::size_t>(place - originals.begin()));
}

void Destroy(SceneObject& object, float delay) {
    Lifecycle::Doom(object, delay);
}

void Destroy(Component& component) {
    Lifecycle::Doom(component);
}

void DestroyNow(SceneObject& object) {
    if (object.IsDormant()) return LogError("The template {} cannot be destroyed", object.PathName());
    Lifecycle::Dispose(object);
}
