#pragma once

#include <stdexcept>

#include "engine/scene/Scenes.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/widgets/Label.hpp"

// Finds objects of the running scene by the end of their path, hidden ones too.
inline SceneObject& ObjectAt(std::string_view path) {
    SceneObject* object = Scenes::FindObject(path, Inactive::Include);
    if (!object) throw std::invalid_argument("no object " + std::string(path));
    return *object;
}

template <class T>
T& ComponentAt(std::string_view path) {
    return *Ref<T>(ObjectAt(path).Get<T>());
}

inline Vec2 CentreOf(std::string_view path) {
    return ComponentAt<UiRect>(path).WorldCentre();
}

inline std::string TextOf(std::string_view path) {
    return ComponentAt<Label>(path).Text();
}
