#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/singletons/SingletonMono.hpp"

class SoundData;

namespace ResourcesFolderPath {
inline constexpr std::string_view FOLDER_CONFIGURATION = "Configuration/";
inline constexpr std::string_view FOLDER_WORLD_MAP = "Configuration/WorldMap/";
inline constexpr std::string_view FOLDER_ICON_CARD = "Textures/IconCard/";
inline constexpr std::string_view FOLDER_PLAYER = "Prefabs/Player/";
} // namespace ResourcesFolderPath

namespace CardTags {
inline constexpr std::string_view Name = "IconSkill";
} // namespace CardTags

// Asks the resource store for each path once per scene, whether or not anything is there.
class LoadResourcesController : public SingletonMono<LoadResourcesController> {
public:
    // `path` ends in "/". Null when the asset is missing or no `T`.
    template <class T>
    T* Load(std::string_view path, std::string_view fileName) {
        return dynamic_cast<T*>(LoadObject(std::string(path).append(fileName)));
    }
    SoundData* LoadSoundData();

private:
    Object* LoadObject(const std::string& key);

    std::map<std::string, Ref<Object>> resourceCache;

    FIELDS(LoadResourcesController, Component)
};
