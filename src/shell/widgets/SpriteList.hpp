#pragma once

#include <vector>

#include "engine/core/Ref.hpp"

class Sprite;

using SpriteList = std::vector<Ref<Sprite>>;

// The store icons of the tower table, by unit level.
SpriteList StoreIcons();

// Authoring aids, for tables in which two levels share a picture.
SpriteList EachTwice(const SpriteList& sprites);
SpriteList WithoutRepeats(SpriteList sprites);
