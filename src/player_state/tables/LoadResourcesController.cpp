/*
 * Joins folder and file name into one key and asks Resources only when the map lacks that key; a
 * null answer is kept too.
 */
#include "player_state/tables/LoadResourcesController.hpp"

#include "engine/scene/Resources.hpp"
#include "foundation/sound/SoundData.hpp"

SoundData* LoadResourcesController::LoadSoundData() {
    return Load<SoundData>(ResourcesFolderPath::FOLDER_CONFIGURATION, "SoundData");
}

Object* LoadResourcesController::LoadObject(const std::string& key) {
    auto cached = resourceCache.find(key);
    if (cached == resourceCache.end()) cached = resourceCache.emplace(key, Resources::LoadObject(key)).first;
    return cached->second.Get();
}
