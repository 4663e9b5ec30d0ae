#pragma once

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Scenes.hpp"

// A manager that lives with its scene.
template <class T>
class SingletonMono : public Component {
public:
    // Never null: the scene's own, or else a new one on an empty object.
    static T* Instance() {
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) instance = SceneObject::Create(ShortTypeName(typeid(T))).template Add<T>();
        return instance.Get();
    }
    // Neither searches nor creates.
    static bool IsNull() { return !instance; }

    // A second one removes itself, unless its type replaces this hook.
    void OnCreated() override {
        if (instance && instance.Get() != this) {
            Destroy(Owner());
        } else {
            instance = static_cast<T*>(this);
        }
    }

protected:
    static inline Ref<T>& instance = ProcessWide<Ref<T>>();

    FIELDS(SingletonMono, Component)
};
