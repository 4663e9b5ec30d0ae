#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.hpp"
#include "engine/scene/SceneObject.hpp"

// A scene on its way in. Its progress follows the files read, never falls, and stops at `Loaded` while activation is
// held.
class SceneLoad {
public:
    static constexpr float Loaded = 0.9f;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }
    void AllowActivation() { held = false; }

private:
    friend class SceneLoader;

    float progress = 0;
    bool held = false;
};

enum class Activation { WhenLoaded, Held };

// One scene runs at a time, from "Scenes/" plus its name. A new one replaces it at the start of a frame.
namespace Scenes {
const std::string& ActiveName();

// A scene that does not exist logs an error and changes nothing; its load counts as done. Answers whether the scene
// exists and is on its way.
bool Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, Activation activation = Activation::WhenLoaded);

// True while the objects of the scene that is being left are disabled and destroyed.
bool IsUnloading();
// Raised when a new scene's objects have woken.
Signal<const std::string&>& OnLoaded();

// In order, those kept across scenes included.
std::vector<SceneObject*> Roots();

// The searches walk the whole scene: they are for set-up, not for every frame.
// An object whose path ends in `path` ("BuyButton", "StoreItem3/BuyButton").
SceneObject* FindObject(std::string_view path, Inactive inactive = Inactive::Skip);

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (root->IsActiveSelf() || inactive == Inactive::Include) root->Collect(found, inactive);
    }
    return found;
}

template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}
} // namespace Scenes
