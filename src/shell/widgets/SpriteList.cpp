/*
 * Builds the list of store pictures from the tower table and converts lists between one entry per
 * picture and one per level.
 */
#include "shell/widgets/SpriteList.hpp"

#include <algorithm>

#include "player_state/GameManager.hpp"
#include "player_state/tables/TowerInfoSO.hpp"

SpriteList StoreIcons() {
    SpriteList icons;
    for (const TowerInfo& info : GameManager::Instance()->TowerInfoList()) icons.push_back(info.storeIcon);
    return icons;
}

SpriteList EachTwice(const SpriteList& sprites) {
    SpriteList doubled;
    for (const Ref<Sprite>& sprite : sprites) doubled.insert(doubled.end(), 2, sprite);
    return doubled;
}

// Just neighbours are compared: A A B A becomes A B A.
SpriteList WithoutRepeats(SpriteList sprites) {
    sprites.erase(std::unique(sprites.begin(), sprites.end()), sprites.end());
    return sprites;
}
