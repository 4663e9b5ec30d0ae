#pragma once

#include <string>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"

// A manager that lasts for the whole run, made on first use from the template "Managers/<T>". One that a scene brings
// along goes with that scene instead, and ends the type for good.
template <class T>
class SingletonMonoDontDestroy : public Component {
public:
    // Null when there is no template, and from the moment any `T` has been destroyed.
    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) CreateFromTemplate();
        return instance.Get();
    }

    const std::string& GetClassName() const { return className; }

    void OnDestroyed() override { applicationIsQuitting = true; }

protected:
    std::string className;

private:
    static void CreateFromTemplate() {
        const std::string name = ShortTypeName(typeid(T));
        const SceneObject* original = Resources::Load<SceneObject>("Managers/" + name);
        if (!original) return;
        SceneObject& created = Instantiate(*original);
        instance = created.Get<T>();
        created.SetName("(singleton) " + name);
        created.KeepAcrossScenes();
    }

    static inline Ref<T>& instance = ProcessWide<Ref<T>>();
    static inline bool& applicationIsQuitting = ProcessWide(false);

    FIELDS(SingletonMonoDontDestroy, Component)
};
