#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.hpp"
#include "engine/scene/SceneObject.hpp"

// Assets and templates by resource path: the file's path below a content folder, without its extension.
// docs/content.md describes the files.
namespace Resources {
// The first folder that has a path wins.
void SetFolders(std::vector<std::filesystem::path> folders);

bool Exists(std::string_view path);
// Every resource path, scenes and included pieces too, sorted.
std::vector<std::string> AllPaths();

// An asset or a template's root; null when there is no such file. A file that is wrong throws a `ContentError`.
Object* LoadObject(std::string_view path);

// `T` is an asset type, `SceneObject`, or a component on a template's root. Null when missing or of another type.
template <class T>
T* Load(std::string_view path) {
    Object* loaded = LoadObject(path);
    if constexpr (std::is_base_of_v<Component, T>) {
        const auto* root = dynamic_cast<SceneObject*>(loaded);
        return root ? root->Get<T>() : nullptr;
    } else {
        return dynamic_cast<T*>(loaded);
    }
}

// Keeps an asset made by code until the engine shuts down.
void Keep(std::unique_ptr<Asset> asset);
template <class T>
T& Create() {
    auto asset = std::make_unique<T>();
    T& created = *asset;
    Keep(std::move(asset));
    return created;
}
} // namespace Resources
