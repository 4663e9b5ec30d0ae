/*
 * Switches objects on and off and casts components. The component overloads act on the whole
 * owner, not on the component alone.
 */
#pragma once

#include "engine/scene/SceneObject.hpp"

namespace Extension {
inline void Show(SceneObject& object) {
    object.SetActive(true);
}
inline void Hide(SceneObject& object) {
    object.SetActive(false);
}
inline void Show(const Component& component) {
    Show(component.Owner());
}
inline void Hide(const Component& component) {
    Hide(component.Owner());
}

// Null when the component is no `T`.
template <class T>
T* Cast(Component& component) {
    return dynamic_cast<T*>(&component);
}
} // namespace Extension
