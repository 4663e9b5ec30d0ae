#pragma once

#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Scenes.hpp"

// A manager that needs no template: made on first use and kept across scenes.
template <class T>
class Singleton : public Component {
public:
    // Null, with a warning, once the application quits or any `T` has been destroyed.
    static T* Instance() {
        if (shuttingDown) {
            LogWarning("[Singleton] Instance '{}' already destroyed. Returning null.", FullTypeName(typeid(T)));
            return nullptr;
        }
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) {
            SceneObject& created = SceneObject::Create(FullTypeName(typeid(T)) + " (Singleton)");
            instance = created.Add<T>();
            created.KeepAcrossScenes();
        }
        return instance.Get();
    }

    void OnQuit() override { shuttingDown = true; }
    void OnDestroyed() override { shuttingDown = true; }

private:
    static inline Ref<T>& instance = ProcessWide<Ref<T>>();
    static inline bool& shuttingDown = ProcessWide(false);

    FIELDS(Singleton, Component)
};
