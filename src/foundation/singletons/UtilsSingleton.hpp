#pragma once

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Utils {
// A manager that a scene must provide. The first to wake is the instance; later ones remove themselves.
template <class T>
class Singleton : public Component {
public:
    // Neither searches nor creates.
    static T* Instance() { return instance.Get(); }

    void OnCreated() final {
        if (!instance) {
            instance = static_cast<T*>(this);
            if (dontDestroyOnLoad) Owner().KeepAcrossScenes();
        } else {
            Destroy(Owner());
        }
        CustomAwake();
    }

    bool dontDestroyOnLoad = false;

protected:
    // Runs for a duplicate too.
    virtual void CustomAwake() {}

private:
    static inline Ref<T>& instance = ProcessWide<Ref<T>>();

    FIELDS(Singleton, Component, dontDestroyOnLoad)
};
} // namespace Utils
